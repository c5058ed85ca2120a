/*
 * On start, sets the depth flag on the Camera of the same object; without a Camera it logs an
 * error and changes nothing.
 */
#include "game/devtools/DepthTexture.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/graphics/Camera.hpp"

namespace Vond::DevTools {

void DepthTexture::Start() {
    Engine::Camera* camera = Owner().GetComponent<Engine::Camera>();
    if (!camera) {
        Engine::Log::Error("DepthTexture on \"" + Owner().Name() + "\" finds no Camera on its object");
        return;
    }
    camera->depthTexture = true;
}

} // namespace Vond::DevTools
