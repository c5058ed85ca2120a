#pragma once
// Developer-facing switches the hub carries: the control scheme and the delays
// before the end-of-match panels.

#include "game/frame/hub/ControllerType.hpp"

namespace Vond::Managers {

struct EditorGameSettings {
    Vond::Managers::ControllerType ControllerType = Vond::Managers::ControllerType::Tap;
    float FailPanelAppearTime = 1.5f;    // seconds after LevelFail
    float SuccessPanelAppearTime = 1.5f; // seconds after LevelSuccess
};

} // namespace Vond::Managers
