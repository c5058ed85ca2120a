/*
 * Chooses where the ball goes after a touch by the player's side and who moves next.
 * PlayerGroupBallContact branches on the reaction and the touch count: a dunk goes to Dunk, the
 * first two touches go through FirstBallContact to PassToTeammate, and later ones are shot over
 * the net. Passes and shots reach BallReactionManager through Hit, dunks reach DunkManager. The
 * outgoing kind is written into the caller's contact record before the ball is struck, and the
 * partner is sent off or the event raised only afterwards. BallContact and TargetShotPosition keep
 * the latest contact and target.
 */
#include "game/match/teams/PlayerGroupBallContactController.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Runtime.hpp"
#include "game/match/MatchClassesReferences.hpp"
#include "game/match/MatchDataClassesReferences.hpp"
#include "game/match/detail/MatchBus.hpp"
#include "game/match/joystick/CharacterJoystickMoveController.hpp"
#include "game/match/reactions/BallReactionInfo.hpp"
#include "game/match/reactions/BallReactionManager.hpp"
#include "game/match/reactions/DunkManager.hpp"
#include "game/match/teams/Character.hpp"
#include "game/match/teams/PlayerCharacterManager.hpp"
#include "game/match/teams/PlayerGroupData.hpp"
#include "game/match/teams/PlayerPartnerController.hpp"

#include <glm/geometric.hpp>

namespace Vond::Dunewave {

namespace {

// Returns a copy, read afresh for a hit, so callers hold no reference into the match data. Without
// match data the record's default heights apply.
BallShotHeightData Heights() {
    if (auto* registry = MatchClassesReferences::Instance()) {
        if (auto* data = registry->MatchDataClassesReferences.Get(); data && data->BallShotHeightData) {
            return *data->BallShotHeightData;
        }
    }
    return BallShotHeightData{};
}

// A missing athlete counts as standing at the origin, which GetNowArea places on the right side.
glm::vec3 PositionOf(const Character* athlete) {
    return athlete ? athlete->Owner().Position() : glm::vec3(0.0f);
}

} // namespace

// Keeps the manager from the registry. Without it the first two touches play no pass, while a
// third touch still shoots and a dunk falls back to default tuning.
void PlayerGroupBallContactController::Initialize() {
    if (auto* registry = MatchClassesReferences::Instance()) {
        playerCharacterManager = registry->PlayerCharacterManager;
    }
}

AreaSide PlayerGroupBallContactController::OtherSide(AreaSide side) {
    return side == AreaSide::RightSide ? AreaSide::LeftSide : AreaSide::RightSide;
}

// Records the target and a copy of the contact before striking. Callers must have set
// MatchStreamPassType by then, or both the copy and the reaction manager get the old kind.
void PlayerGroupBallContactController::Hit(glm::vec3 point, float height, bool dunkStatus,
                                           BallContactInfo& ballContactInfo) {
    TargetShotPosition = point;
    BallContact = ballContactInfo;
    if (auto* registry = MatchClassesReferences::Instance()) {
        if (auto* reactions = registry->BallReactionManager.Get()) {
            reactions->BallContact(point, height, dunkStatus, ballContactInfo, false);
        }
    }
}

void PlayerGroupBallContactController::PlayerGroupBallContact(BallContactInfo& ballContactInfo,
                                                              float currentPassCount) {
    BallContact = ballContactInfo;
    PlayerCharacterManager* manager = playerCharacterManager.Get();
    // Tested before the count, so a dunk reaction on the set, or even on the receive, ends the
    // chain at once.
    if (ballContactInfo.BallReactionInfo && ballContactInfo.BallReactionInfo->Dunk) {
        Dunk(ballContactInfo);
        return;
    }
    // Exact float comparison works here because the manager converts a small integer count, and 0
    // and 1 are represented exactly.
    if (currentPassCount == 0.0f || currentPassCount == 1.0f) {
        FirstBallContact(ballContactInfo);
        return;
    }
    Engine::Random& random = GetRuntime().GetRandom();
    ballContactInfo.MatchStreamPassType = MatchStreamPassType::PlayerToEnemyArea;
    // Lands between 2 and 5 m into the enemy half and up to 2 m either side of the centre line.
    // Draws of 0.5 and 1.2 give the point (-1.2, 0, 3.5).
    const float depth = 3.0f + random.Range(-1.0f, 2.0f);
    const float across = random.Range(-2.0f, 2.0f);
    Hit({-across, 0.0f, depth}, Heights().StandardPassHeight, false, ballContactInfo);
    // Raised after the hit, so whoever answers the event finds the shot already handed on.
    detail::Raise(EventTypes::PlayerShotToEnemyArea);
    if (manager) {
        manager->PlayerPartnerGoToWaitPosition(std::nullopt);
    }
}

void PlayerGroupBallContactController::Dunk(BallContactInfo& ballContactInfo) {
    PlayerCharacterManager* manager = playerCharacterManager.Get();
    const float across = GetRuntime().GetRandom().Range(-2.0f, 2.0f);
    // Default target, at a fixed depth with a random sideways offset of up to 2 m. The partner's
    // dunks always use it; the player's aim may replace it below.
    glm::vec3 point(-across, 0.0f, kDunkDepth);
    TargetShotPosition = point;
    ballContactInfo.MatchStreamPassType = MatchStreamPassType::PlayerToEnemyArea;
    BallContact = ballContactInfo;
    PlayerGroupData fallback;
    PlayerGroupData& data = manager ? manager->GroupData() : fallback;
    // A contact without a character is treated as the partner's: it gets the partner's dunk height
    // and ignores the player's aim.
    const bool byPlayer =
        ballContactInfo.character && ballContactInfo.character->CharacterType == CharacterType::Player;
    DunkManager* dunks = nullptr;
    if (auto* registry = MatchClassesReferences::Instance()) {
        dunks = registry->DunkManager.Get();
    }
    float height = 0.0f;
    if (byPlayer) {
        // The zero vector means the player never aimed: the side's own point stands.
        if (dunks && glm::dot(dunks->PlayerTargetPosition, dunks->PlayerTargetPosition) >= 1e-10f) {
            point = dunks->PlayerTargetPosition;
        }
        height = data.GetPlayerDunkHeight();
    } else {
        height = data.GetPlayerPartnerDunkHeight();
    }
    // Stored again because the player's aim may have replaced the point since the first
    // assignment.
    TargetShotPosition = point;
    if (dunks) {
        dunks->Dunk(point, height, false, ballContactInfo);
    }
    // A player's dunk raises DunkStop in place of PlayerShotToEnemyArea; a partner's dunk raises
    // the same event as an ordinary third touch.
    detail::Raise(byPlayer ? EventTypes::DunkStop : EventTypes::PlayerShotToEnemyArea);
    if (manager) {
        manager->PlayerPartnerGoToWaitPosition(std::nullopt);
    }
}

// Serves both the receive and the set. It picks the branch by who touched the ball and takes the
// placement from that athlete's position, not the ball's.
void PlayerGroupBallContactController::FirstBallContact(BallContactInfo& ballContactInfo) {
    BallContact = ballContactInfo;
    PlayerCharacterManager* manager = playerCharacterManager.Get();
    if (!manager) {
        return;
    }
    const glm::vec3 player = PositionOf(manager->PlayerCharacter.Get());
    const glm::vec3 partner = PositionOf(manager->PlayerPartnerController.Get());
    // Here a contact without a character falls to the player's branch, unlike in Dunk.
    const bool byPartner =
        ballContactInfo.character && ballContactInfo.character->CharacterType != CharacterType::Player;
    if (byPartner) {
        PlayerPartnerFirstBallContact(partner, player, PlayerCharacterManager::GetNowArea(partner),
                                      ballContactInfo);
    } else {
        PlayerFirstBallContact(player, partner, PlayerCharacterManager::GetNowArea(player), ballContactInfo);
    }
}

Area PlayerGroupBallContactController::PassToTeammate(PlacementData& placement, bool dunkSet,
                                                      BallContactInfo& ballContactInfo,
                                                      MatchStreamPassType passType) {
    // Saved before `placement` is rewritten, because the target band depends on the toucher's own.
    // A toucher on the right in Mid sends an ordinary pass to the left in Back; from Front or Back
    // it goes to Mid.
    const Area from = placement.Area;
    placement.AreaSide = OtherSide(placement.AreaSide);
    const BallShotHeightData heights = Heights();
    glm::vec3 point;
    float height;
    // A dunk set ignores the toucher's band and also passes `dunkSet` on to the reaction manager
    // through Hit.
    if (dunkSet) {
        placement.Area = Area::Front;
        point = GetDunkPassPosition(placement, glm::vec3(0.0f));
        height = heights.DunkPassHeight;
    } else {
        placement.Area = from == Area::Mid ? Area::Back : Area::Mid;
        point = GetPassPosition(placement, glm::vec3(0.0f));
        height = heights.StandardPassHeight;
    }
    ballContactInfo.MatchStreamPassType = passType;
    Hit(point, height, dunkSet, ballContactInfo);
    return placement.Area;
}

void PlayerGroupBallContactController::PlayerFirstBallContact(glm::vec3 /*myPosition*/,
                                                              glm::vec3 /*otherCharacterPosition*/,
                                                              PlacementData placementData,
                                                              BallContactInfo& ballContactInfo) {
    BallContact = ballContactInfo;
    PlayerCharacterManager* manager = playerCharacterManager.Get();
    PlayerGroupData fallback;
    PlayerGroupData& data = manager ? manager->GroupData() : fallback;
    const bool dunkSet = data.GetPlayerDunkPass(GetRuntime().GetRandom());
    // The returned area is not needed, since the partner heads for the circle rather than for a
    // chosen band.
    PassToTeammate(placementData, dunkSet, ballContactInfo, MatchStreamPassType::PlayerToPlayerPartner);
    if (manager) {
        // Must follow the pass: the manager reads the circle's position once, at the time of this
        // call. The run also drops any waiting walk still pending.
        manager->PlayerPartnerGoToReactionCircle();
    }
}

void PlayerGroupBallContactController::PlayerPartnerFirstBallContact(glm::vec3 /*myPosition*/,
                                                                     glm::vec3 /*otherCharacterPosition*/,
                                                                     PlacementData placementData,
                                                                     BallContactInfo& ballContactInfo) {
    BallContact = ballContactInfo;
    PlayerCharacterManager* manager = playerCharacterManager.Get();
    PlayerGroupData fallback;
    PlayerGroupData& data = manager ? manager->GroupData() : fallback;
    const bool dunkSet = data.GetPlayerPartnerDunkPass(GetRuntime().GetRandom());
    // PassToTeammate rewrites the local `placementData` to the player's side, which is why the
    // side is flipped back below.
    const Area sentTo =
        PassToTeammate(placementData, dunkSet, ballContactInfo, MatchStreamPassType::PlayerPartnerToPlayer);
    // The partner waits on its own side, a band away from where the ball went.
    placementData.AreaSide = OtherSide(placementData.AreaSide);
    // A pass from left Mid goes to right Back, so the partner waits in left Mid. After a pass to
    // Mid or a dunk set to Front it waits in left Back.
    placementData.Area = sentTo == Area::Back ? Area::Mid : Area::Back;
    if (manager) {
        manager->PlayerPartnerGoToWaitPosition(placementData);
    }
}

// Draws a new random point on each call, so a caller that needs the same point twice must keep the
// result. Without a manager or court map the ball is sent to the origin, on the line between the
// halves.
glm::vec3 PlayerGroupBallContactController::GetPassPosition(const PlacementData& placementData,
                                                            glm::vec3 /*willPassCharacterPosition*/) const {
    const PlayerCharacterManager* manager = playerCharacterManager.Get();
    const AreaController* areas = manager ? manager->AreaController.Get() : nullptr;
    return areas ? areas->GetRandomPosition(areas->GetTargetList(placementData)) : glm::vec3(0.0f);
}

// Same draw as an ordinary pass. The point is near the net only because PassToTeammate has set the
// placement's band to Front.
glm::vec3 PlayerGroupBallContactController::GetDunkPassPosition(const PlacementData& placementData,
                                                                glm::vec3 willDunkCharacterPosition) const {
    return GetPassPosition(placementData, willDunkCharacterPosition);
}

} // namespace Vond::Dunewave
