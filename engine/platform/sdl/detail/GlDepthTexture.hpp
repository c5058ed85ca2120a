#pragma once
// A camera's scene depth kept in a texture that shaders can sample. The frame's
// own depth buffer is a renderbuffer (multisampled, often), which no shader can
// read, so after the opaque pass its depth is copied (and resolved) into a
// texture of the same depth format: a depth copy between targets of different
// formats is refused by OpenGL ES.

#include "engine/platform/sdl/detail/GlProgram.hpp"

#include <epoxy/gl.h>

#include <memory>
#include <string>
#include <vector>

namespace Engine::detail {

class GlDepthTexture {
public:
    GlDepthTexture() = default;
    ~GlDepthTexture();
    GlDepthTexture(const GlDepthTexture&) = delete;
    GlDepthTexture& operator=(const GlDepthTexture&) = delete;

    // Copies the depth of the bound framebuffer (`width` × `height` pixels from the origin, any sample
    // count) into the texture, (re)made when the size or the depth format changes. Leaves the bound
    // framebuffer as it found it. False with `error` when the frame has no depth or the copy target is
    // incomplete; the texture is then released.
    bool Capture(int width, int height, std::string& error);
    // The depth read back, 0 (near plane) .. 1 (far plane, or nothing drawn) per pixel, rows bottom first;
    // empty without a texture. Stalls the pipeline: for tools and tests, not for every frame.
    std::vector<float> Read();
    // Frees the texture and everything made to fill and read it; safe (and no GL call) without any.
    void Release();

    GLuint Texture() const { return texture; }
    int Width() const { return width; }
    int Height() const { return height; }
    // GL_DEPTH24_STENCIL8, GL_DEPTH_COMPONENT16, ...: the frame's depth format; 0 without a texture.
    GLenum Format() const { return format; }

private:
    GLuint texture = 0;
    GLuint fbo = 0; // the texture as a copy target
    GLenum format = 0;
    int width = 0;
    int height = 0;
    // For Read: a program that packs each depth into 24 bits of colour. Made on the first read.
    std::unique_ptr<GlProgram> readProgram;
    GLuint readVao = 0;
};

} // namespace Engine::detail
