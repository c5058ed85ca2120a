#include "game/match/camera/CameraConstraint.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/graphics/Camera.hpp"
#include "engine/timer/Timers.hpp"
#include "engine/ui/Canvas.hpp"

namespace Vond::Dunewave {

void CameraConstraint::OnEnable() {
    // After-frame timers run once the camera has been placed for the frame
    // (its brain moves it in LateUpdate). Ends when the behaviour is disabled.
    facing = GetRuntime().Get<Engine::Timers>().EveryLateFrame([this] { Face(); }).EndWith(*this);
}

void CameraConstraint::Start() {
    Engine::Camera* main = Engine::Camera::Main(GetRuntime());
    if (!main) {
        Engine::Log::Error("CameraConstraint: no main camera for " + Owner().Name() + " to face");
        return;
    }
    Camera.Reset(&main->Owner());
    if (!RegisterCameraToCanvas) {
        return;
    }
    if (auto* canvas = Owner().GetComponent<Engine::Ui::Canvas>()) {
        canvas->worldCamera.Reset(main);
    } else {
        Engine::Log::Error("CameraConstraint: " + Owner().Name() +
                           " has no canvas to give the main camera to");
    }
}

void CameraConstraint::Face() {
    if (const Engine::Object* c = Camera.Get()) {
        Owner().SetRotation(c->Rotation());
    }
}

} // namespace Vond::Dunewave
