/*
 * Keeps one current instance for each engine runtime and switches the cameras so that the one at
 * the saved mode's index is active.
 */
#include "game/match/ChangeCameraMode.hpp"

#include "engine/core/Runtime.hpp"
#include "game/match/CameraModeSetting.hpp"

#include <cstdint>

namespace {

// One slot per runtime, so a new engine (a new test) starts without an instance.
struct Slot {
    Engine::Ref<ChangeCameraMode> instance;
    std::uint64_t runtimeId = 0;
};

Slot& CurrentSlot() {
    static Slot slot;
    const std::uint64_t id = Engine::Runtime::HasCurrent() ? Engine::Runtime::Current().Id() : 0;
    // The static slot outlives a runtime, so a changed id drops the reference left over from the
    // previous one.
    if (slot.runtimeId != id) {
        slot = Slot{};
        slot.runtimeId = id;
    }
    return slot;
}

} // namespace

ChangeCameraMode* ChangeCameraMode::Instance() {
    return CurrentSlot().instance.Get();
}

void ChangeCameraMode::Awake() {
    CurrentSlot().instance.Reset(this);
}

void ChangeCameraMode::ChangeCamera() {
    // Turning off the active cameras first leaves at most one on. A mode past the end of the list,
    // or an unset entry, leaves none on.
    for (const auto& camera : cameras) {
        if (camera && camera->ActiveSelf()) {
            camera->SetActive(false);
        }
    }
    const int mode = Vond::Dunewave::CameraModeSetting::Read();
    if (mode < static_cast<int>(cameras.size()) && cameras[static_cast<std::size_t>(mode)]) {
        cameras[static_cast<std::size_t>(mode)]->SetActive(true);
    }
    appliedMode = mode;
}
