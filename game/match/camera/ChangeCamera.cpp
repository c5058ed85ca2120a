/*
 * Displays and steps the saved camera mode; both entry points end in Show, which sets the label
 * and has the current switcher apply the mode.
 */
#include "game/match/camera/ChangeCamera.hpp"

#include "engine/core/Log.hpp"
#include "game/match/camera/CameraModeSetting.hpp"
#include "game/match/camera/ChangeCameraMode.hpp"

namespace Vond::Dunewave {

using namespace Vond::Dunewave;

void ChangeCamera::Start() {
    const int mode = CameraModeSetting::Read();
    Engine::Log::Info("camera mode: " + std::to_string(mode));
    Show(mode);
}

void ChangeCamera::ChangeCam() {
    // Stepping from the raw value takes a damaged 9 straight to 0 without Read's warning.
    const int mode = CameraModeSetting::Next(CameraModeSetting::ReadRaw());
    // Must come before Show, because the switcher reads its mode from the setting.
    CameraModeSetting::Write(mode);
    Engine::Log::Info(std::to_string(mode));
    Show(mode);
}

void ChangeCamera::Show(int mode) {
    if (Engine::Ui::Text* label = CameraModeText.Get();
        label && mode < static_cast<int>(CameraModes.size())) {
        label->text = CameraModes[static_cast<std::size_t>(mode)];
    }
    if (ChangeCameraMode* cameras = ChangeCameraMode::Instance()) {
        cameras->ChangeCamera();
    }
}

} // namespace Vond::Dunewave
