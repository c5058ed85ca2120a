/*
 * Puts the serve aiming control on the event bus, so Initialize must run before the player reaches
 * the serving spot for the event to arrive.
 */
#include "game/match/ServicesIndicatorController.hpp"

#include "game/match/detail/MatchBus.hpp"

namespace Vond::Dunewave {

using Vond::Managers::Events::Listener;

void ServicesIndicatorController::Initialize() {
    detail::Listen(EventTypes::PlayerGoingToUseServiceReached,
                   Listener::Of<&ServicesIndicatorController::OnPlayerGoingToUseServiceReached>(this));
}

} // namespace Vond::Dunewave
