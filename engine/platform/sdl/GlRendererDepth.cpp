// The camera depth texture, apart from the frame's drawing: a camera that does not ask for it costs one
// test of its switch per frame.

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/graphics/Camera.hpp"
#include "engine/platform/sdl/GlRenderer.hpp"
#include "engine/platform/sdl/detail/GlDepthTexture.hpp"

namespace Engine {

void GlRenderer::KeepDepth(Camera& camera, int width, int height) {
    if (!camera.depthTexture) {
        if (depth) {
            depth.reset();
            depthCamera.Reset();
            depthFailed = false;
        }
        return;
    }
    if (!depth) {
        depth = std::make_unique<detail::GlDepthTexture>();
    }
    depthCamera.Reset(&camera);
    std::string error;
    if (!depth->Capture(width, height, error)) {
        if (!depthFailed) {
            Log::Error("Camera \"" + camera.Owner().Name() + "\" has no depth texture: " + error);
            depthFailed = true;
        }
        return;
    }
    depthFailed = false;
}

CameraDepth GlRenderer::DepthTextureOf(const Camera& camera) const {
    if (!depth || depthCamera.Get() != &camera || depth->Texture() == 0) {
        return {};
    }
    return {depth->Texture(), depth->Width(), depth->Height(), depth->Format()};
}

std::vector<float> GlRenderer::ReadDepthTexture(const Camera& camera) {
    if (DepthTextureOf(camera).texture == 0) {
        return {};
    }
    return depth->Read();
}

} // namespace Engine
