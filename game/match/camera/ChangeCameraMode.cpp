#include "game/match/camera/ChangeCameraMode.hpp"

#include "engine/core/PerRuntime.hpp"
#include "game/match/camera/CameraModeSetting.hpp"

#include <cstdint>

namespace Vond::Dunewave {

namespace {

// The instance of the runtime alive now; a new engine (a new test) starts without one.
Engine::PerRuntime<Engine::Ref<ChangeCameraMode>> current;

Engine::Ref<ChangeCameraMode>& CurrentSlot() {
    return current.Get();
}

} // namespace

ChangeCameraMode* ChangeCameraMode::Instance() {
    return CurrentSlot().Get();
}

void ChangeCameraMode::Awake() {
    CurrentSlot().Reset(this);
}

void ChangeCameraMode::ChangeCamera() {
    for (const auto& camera : Cameras) {
        if (camera && camera->ActiveSelf()) {
            camera->SetActive(false);
        }
    }
    const int mode = Vond::Dunewave::CameraModeSetting::Read();
    if (mode < static_cast<int>(Cameras.size()) && Cameras[static_cast<std::size_t>(mode)]) {
        Cameras[static_cast<std::size_t>(mode)]->SetActive(true);
    }
    appliedMode = mode;
}

} // namespace Vond::Dunewave
