#pragma once
// Draws a runtime's loaded scenes with OpenGL ES 3.0: the sky gradient of the
// main camera's CameraBackground, every active MeshRenderer (opaque first, then
// transparent back to front), blob shadows, line ribbons, particles,
// world-space canvases, and last the screen canvases in sort order. A camera
// that asks for it gets its opaque depth kept in a texture (DepthTextureOf).
// Needs a current GL context for its whole life.

#include "engine/core/Ref.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/platform/sdl/CameraDepth.hpp"

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Camera;
namespace detail {
class GlDepthTexture;
}

struct Lighting {
    glm::vec3 sunDirection =
        glm::normalize(glm::vec3(-0.55f, 0.8f, -0.35f)); // toward the sun: upper left, behind the camera
    glm::vec3 sunColour{0.84f, 0.76f, 0.62f};
    glm::vec3 skyAmbient{0.30f, 0.34f, 0.42f};
    glm::vec3 groundAmbient{0.36f, 0.30f, 0.24f}; // light bounced off the sand
};

struct RenderStats {
    int drawCalls = 0;
    int uiDrawCalls = 0; // of drawCalls, the interface's (world-space and screen canvases)
    int triangles = 0;
    int meshRenderers = 0;
    int culled = 0; // mesh renderers left out as wholly outside the view
    int textsDrawn = 0;
    // Labels whose text was found in the atlas or drawn into it (not those that cannot reach the screen).
    int textsLookedUp = 0;
    bool textAvailable = false; // a font was found and SDL_ttf works
};

class GlRenderer {
public:
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Compiles the programs and opens the fonts. False with a message when the
    // GL context cannot run them; text alone failing is not an error (Stats says so
    // from the first frame on).
    bool Init(std::string& error);
    // Draws one frame into the bound framebuffer of `width` × `height` pixels.
    void Render(Runtime& runtime, int width, int height);
    // The same in two steps, for a scene drawn at another size than the window: the 3D scene
    // with its world-space canvases, then (into the window, at its size) the screen canvases.
    // The scene step starts the frame and resets Stats; the overlay step adds to them.
    void RenderScene(Runtime& runtime, int width, int height);
    void RenderOverlays(Runtime& runtime, int width, int height);

    Lighting lighting;
    const RenderStats& Stats() const { return stats; }

    // The depth of `camera`'s last scene pass, kept when its depthTexture switch was on for that pass;
    // texture 0 otherwise (switch off, another camera drawn, or the copy failed, which logs an error).
    CameraDepth DepthTextureOf(const Camera& camera) const;
    // The same depth read back, 0 (near plane) .. 1 (far plane, or nothing drawn) per pixel, rows bottom
    // first, DepthTextureOf's width × height; empty without one. Stalls the GPU: for tools and tests.
    std::vector<float> ReadDepthTexture(const Camera& camera);

private:
    void DrawCanvases(Runtime& runtime, Camera* camera, int width, int height, bool worldSpace);
    // After the opaque pass: copies the frame's depth into the camera's texture when it asks for one, and
    // frees the texture once no camera does (see GlRendererDepth.cpp).
    void KeepDepth(Camera& camera, int width, int height);

    struct Impl;
    std::unique_ptr<Impl> impl;
    RenderStats stats;
    std::unique_ptr<detail::GlDepthTexture> depth; // made the first time a camera asks for its depth
    Ref<Camera> depthCamera;                       // whose depth it holds
    bool depthFailed = false;                      // the failure was logged; logged again after a success
};

} // namespace Engine
