#pragma once
// The touch control the hub's input manager starts, seen from the frame. The controls
// themselves (the touch joystick, the swipe control) live above the frame and derive
// from it through Vond::InputSystem::InputControl.

#include "engine/core/Behaviour.hpp"

namespace Vond::Managers {

class TouchControl : public Engine::Behaviour {
public:
    virtual void Initialize() = 0;
    // Off: the control's area takes no new touches (a touch already down still finishes).
    virtual void SetInput(bool enabled) = 0;
};

} // namespace Vond::Managers
