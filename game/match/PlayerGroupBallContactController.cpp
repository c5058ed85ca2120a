/*
 * Links the contact controller to its team manager, taken from the registry; without a registry
 * the reference keeps its earlier value.
 */
#include "game/match/PlayerGroupBallContactController.hpp"

#include "game/match/MatchClassesReferences.hpp"
#include "game/match/PlayerCharacterManager.hpp"

namespace Vond::Dunewave {

void PlayerGroupBallContactController::Initialize() {
    if (auto* registry = MatchClassesReferences::Instance()) {
        playerCharacterManager = registry->PlayerCharacterManager;
    }
}

} // namespace Vond::Dunewave
