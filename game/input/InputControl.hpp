#pragma once
// The frame's touch controls: turns pointer input into hold and drag events on
// the bus. So far it only keeps the on/off switch the hub sets at start-up.

#include "engine/core/Behaviour.hpp"

namespace Vond::InputSystem {

class InputControl : public Engine::Behaviour {
public:
    void Initialize() { initialized = true; }
    void SetInput(bool on) { inputOn = on; }
    bool InputOn() const { return inputOn; }
    bool IsInitialized() const { return initialized; }

private:
    bool initialized = false;
    bool inputOn = false;
};

} // namespace Vond::InputSystem
