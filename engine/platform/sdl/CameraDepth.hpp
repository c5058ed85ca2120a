#pragma once
// Where a camera's kept scene depth is (Camera::depthTexture): a GL texture of the frame's depth format
// (GL_DEPTH24_STENCIL8 for the engine's own targets), sampled as depth 0 (near plane) .. 1 (far plane)
// in its red channel with nearest filtering. Texture 0 means there is none.

namespace Engine {

struct CameraDepth {
    unsigned int texture = 0; // GLuint
    int width = 0;            // pixels: the scene's drawn size, which a stretched frame makes smaller
    int height = 0;
    unsigned int format = 0; // GLenum internal format
};

} // namespace Engine
