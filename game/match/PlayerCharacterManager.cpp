/*
 * Sets up the player's side of a match and sorts positions into court areas. Initialize passes the
 * set-up on to the court areas, the athlete, the partner and the contact controller in that order,
 * then takes the reaction circle from the registry and subscribes to enemy scores. An unset
 * reference skips just its own step.
 */
#include "game/match/PlayerCharacterManager.hpp"

#include "game/match/AreaController.hpp"
#include "game/match/BallReactionManager.hpp"
#include "game/match/CharacterJoystickMoveController.hpp"
#include "game/match/MatchClassesReferences.hpp"
#include "game/match/PlayerGroupBallContactController.hpp"
#include "game/match/PlayerPartnerController.hpp"
#include "game/match/detail/MatchBus.hpp"

namespace Vond::Dunewave {

using Vond::Managers::Events::Listener;

void PlayerCharacterManager::Initialize() {
    if (auto* areas = AreaController.Get()) {
        areas->SetPoints();
    }
    if (auto* player = PlayerCharacter.Get()) {
        player->Initialize();
    }
    if (auto* partner = PlayerPartnerController.Get()) {
        partner->Initialize();
    }
    if (auto* contacts = PlayerGroupBallContactController.Get()) {
        contacts->Initialize();
    }
    if (auto* registry = MatchClassesReferences::Instance()) {
        if (auto* reactions = registry->BallReactionManager.Get()) {
            // Read once, here, so the reaction manager must already hold its circle.
            reactionCircle = reactions->ReactionCircle;
        }
    }
    detail::Listen(EventTypes::EnemyScore, Listener::Of<&PlayerCharacterManager::EnemyScore>(this));
}

PlacementData PlayerCharacterManager::GetNowArea(glm::vec3 position) {
    // Before :: the name AreaController means the class, not the field of the same name, which is
    // why this static method can use it.
    return PlacementData(position.x >= 0.0f ? AreaSide::RightSide : AreaSide::LeftSide,
                         AreaController::AreaOfDepth(position.z));
}

} // namespace Vond::Dunewave
