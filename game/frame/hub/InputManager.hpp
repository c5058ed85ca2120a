#pragma once
// Starts the player's touch input at hub start-up.

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "game/frame/hub/TouchControl.hpp"

namespace Vond::Managers {

class InputManager : public Engine::Behaviour {
public:
    Engine::Ref<TouchControl> ControlSystem;
    void Initialize();
};

} // namespace Vond::Managers
