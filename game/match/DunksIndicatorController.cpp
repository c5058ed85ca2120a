/*
 * Puts two handlers on the match bus for a dunk's start and stop, both with empty bodies for now.
 */
#include "game/match/DunksIndicatorController.hpp"

#include "game/match/detail/MatchBus.hpp"

namespace Vond::Dunewave {

using Vond::Managers::Events::Listener;

void DunksIndicatorController::Initialize() {
    detail::Listen(EventTypes::DunkStart, Listener::Of<&DunksIndicatorController::OnDunkStart>(this));
    detail::Listen(EventTypes::DunkStop, Listener::Of<&DunksIndicatorController::OnDunkStop>(this));
}

} // namespace Vond::Dunewave
