#pragma once
// Base of the frame's touch controls: the hub's input manager holds one control
// and calls Initialize() and then SetInput(true) once at start-up. A control turns
// touches on its screen area into the bus's hold events (OnHoldStart, the fast
// OnStationary list, OnHoldFinish). The base itself takes no touches.

#include "game/frame/hub/TouchControl.hpp"

namespace Vond::InputSystem {

class InputControl : public Vond::Managers::TouchControl {
public:
    void Initialize() override {}
    // Off: the control's area takes no new touches (a touch already down still finishes).
    void SetInput(bool /*enabled*/) override {}
};

} // namespace Vond::InputSystem
