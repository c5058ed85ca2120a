/*
 * Puts two handlers on the match bus, for the player going to serve and for the serve being
 * struck; both have empty bodies for now.
 */
#include "game/match/MatchCameraController.hpp"

#include "game/match/detail/MatchBus.hpp"

namespace Vond::Dunewave {

using Vond::Managers::Events::Listener;

void MatchCameraController::Initialize() {
    detail::Listen(EventTypes::PlayerGoingToUseService,
                   Listener::Of<&MatchCameraController::OnPlayerGoingToUseService>(this));
    detail::Listen(EventTypes::PlayerShotService,
                   Listener::Of<&MatchCameraController::OnPlayerShotService>(this));
}

} // namespace Vond::Dunewave
