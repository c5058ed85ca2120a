#pragma once
// Starts the player's touch input at hub start-up.

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"

namespace Vond::InputSystem {
class InputControl;
}

namespace Vond::Managers {

class InputManager : public Engine::Behaviour {
public:
    Engine::Ref<Vond::InputSystem::InputControl> ControlSystem;
    void Initialize();
};

} // namespace Vond::Managers
