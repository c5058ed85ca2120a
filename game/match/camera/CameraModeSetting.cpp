/*
 * Reads, checks and steps one saved integer; Read may also write, since it repairs a bad value,
 * while Next is plain arithmetic that stores nothing.
 */
#include "game/match/camera/CameraModeSetting.hpp"

#include "engine/core/Log.hpp"
#include "game/frame/prefs/SavedKeys.hpp"
#include "game/frame/prefs/SavedSettings.hpp"

#include <string>

namespace Vond::Dunewave::CameraModeSetting {

int ReadRaw() {
    return Vond::Managers::SavedSettings::Store().GetInt(Vond::Managers::SavedKeys::kCameraMode, 0);
}

int Read() {
    const int mode = ReadRaw();
    if (mode >= 0 && mode < kModeCount) {
        return mode;
    }
    Engine::Log::Warning("CameraMode " + std::to_string(mode) + " is out of range; using camera mode 0");
    Write(0);
    return 0;
}

void Write(int mode) {
    Vond::Managers::SavedSettings::Store().SetInt(Vond::Managers::SavedKeys::kCameraMode, mode);
}

int Next(int mode) {
    // Mode 4 still passes this bound and gives 5, while 5 fails it and gives 0.
    return mode >= 0 && mode <= kModeCount - 2 ? mode + 1 : 0;
}

} // namespace Vond::Dunewave::CameraModeSetting
