/*
 * Looks up the hub afresh on each call, keeping no pointer, and returns its event bus or null.
 */
#include "game/match/joystick/detail/JoystickBus.hpp"

#include "engine/core/Runtime.hpp"
#include "game/frame/hub/MainManager.hpp"

namespace Vond::Dunewave::detail {

Vond::Managers::Events::EventManager* JoystickBus(Engine::Runtime& runtime) {
    auto* hub = runtime.FindFirst<Vond::Managers::MainManager>(true);
    return hub ? hub->GetEventManager() : nullptr;
}

} // namespace Vond::Dunewave::detail
