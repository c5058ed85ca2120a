#pragma once
// The hub's event bus as the joystick code reaches it: none while no manager
// scene is loaded (a match scene built on its own), in which case nothing registers.

#include "game/frame/events/EventManager.hpp"

namespace Engine {
class Runtime;
}

namespace Vond::Dunewave::detail {

Vond::Managers::Events::EventManager* JoystickBus(Engine::Runtime& runtime);

} // namespace Vond::Dunewave::detail
