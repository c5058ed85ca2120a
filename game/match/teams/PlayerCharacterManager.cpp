/*
 * Turns match events into movement for the player's pair of athletes. Initialize sets up the court
 * map, both athletes and the touch controller, keeps the reaction circle and subscribes to score,
 * match end and pause events, so it has to run before the rest. An enemy shot clears PassCounter
 * and may send the partner to the circle; a touch then goes through PlayerBallContact to the touch
 * controller, which calls back here to send the partner to the circle or to a waiting spot.
 * partnerCircleRuns links those two movements, since a new circle run cancels waiting walks
 * requested earlier.
 */
#include "game/match/teams/PlayerCharacterManager.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/VMath.hpp"
#include "engine/timer/Timers.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/match/MatchClassesReferences.hpp"
#include "game/match/MatchDataClassesReferences.hpp"
#include "game/match/detail/MatchBus.hpp"
#include "game/match/joystick/CharacterJoystickMoveController.hpp"
#include "game/match/joystick/DynamicJoystick.hpp"
#include "game/match/reactions/BallReactionManager.hpp"
#include "game/match/reactions/ReactionCircle.hpp"
#include "game/match/teams/CharacterGoTargetPosition.hpp"
#include "game/match/teams/PlayerGroupBallContactController.hpp"
#include "game/match/teams/PlayerGroupData.hpp"
#include "game/match/teams/PlayerPartnerController.hpp"

#include <limits>

namespace Vond::Dunewave {

using Vond::Managers::Events::Listener;

// Sets up whatever parts the scene has, since a missing one is skipped. The court map gets its
// points first, because later walks and passes draw their targets from it.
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
    // The circle is looked up once and kept. If the registry or the reaction manager is absent
    // here, reactionCircle is not set by this method, and while it is null the partner does not
    // run to the ball.
    if (auto* registry = MatchClassesReferences::Instance()) {
        if (auto* reactions = registry->BallReactionManager.Get()) {
            reactionCircle = reactions->ReactionCircle;
        }
    }
    detail::Listen(listeners, EventTypes::EnemyScore,
                   Listener::Of<&PlayerCharacterManager::EnemyScore>(this));
    detail::Listen(listeners, EventTypes::LevelSuccess,
                   Listener::Of<&PlayerCharacterManager::MatchEnd>(this));
    detail::Listen(listeners, EventTypes::LevelFail, Listener::Of<&PlayerCharacterManager::MatchEnd>(this));
    detail::Listen(listeners, EventTypes::OnPause, Listener::Of<&PlayerCharacterManager::Paused>(this));
    detail::Listen(listeners, EventTypes::OnResume, Listener::Of<&PlayerCharacterManager::Resumed>(this));
}

// Prefers the joystick wired to the steered athlete and searches the scene only when that athlete
// or its joystick is missing. The result can still be null, so callers test it.
DynamicJoystick* PlayerCharacterManager::FindJoystick() {
    CharacterJoystickMoveController* player = PlayerCharacter.Get();
    DynamicJoystick* joystick = player ? player->dynamicJoystick.Get() : nullptr;
    return joystick ? joystick : GetRuntime().FindFirst<DynamicJoystick>(true);
}

void PlayerCharacterManager::MatchEnd() {
    if (DynamicJoystick* joystick = FindJoystick()) {
        joystick->CloseJoystickAlpha();
    }
}

void PlayerCharacterManager::PauseJoystick(bool paused) {
    if (DynamicJoystick* joystick = FindJoystick()) {
        joystick->SetPaused(paused);
    }
}

// Looks the record up again on each call, so match data that appears later takes over from the
// fallback. The fallback is created once and kept by this object, so the returned reference
// outlives the call and changes made to it persist.
PlayerGroupData& PlayerCharacterManager::GroupData() {
    if (auto* registry = MatchClassesReferences::Instance()) {
        if (auto* data = registry->MatchDataClassesReferences.Get(); data && data->PlayerGroupData) {
            return *data->PlayerGroupData;
        }
    }
    if (!fallbackData) {
        fallbackData = std::make_shared<PlayerGroupData>();
    }
    return *fallbackData;
}

void PlayerCharacterManager::EnemyScore() {
    PlayerPartnerGoToWaitPosition(std::nullopt);
}

void PlayerCharacterManager::PlayerControlActiveChange(bool value) {
    CharacterJoystickMoveController* player = PlayerCharacter.Get();
    DynamicJoystick* joystick = player ? player->dynamicJoystick.Get() : nullptr;
    if (!joystick) {
        joystick = GetRuntime().FindFirst<DynamicJoystick>(true);
    }
    // Joystick and athlete are switched independently, so a scene that has just one of them still
    // gets that half of the change.
    if (joystick) {
        joystick->PlayerControlActiveChange(value);
    }
    if (player) {
        player->ChangeMoveControllerStatus(value ? MoveControllerStatus::Active
                                                 : MoveControllerStatus::Deactivate);
    }
}

// Event form of the call above: a null argument counts as false and switches control off.
void PlayerCharacterManager::PlayerControlActiveChange(const Vond::Managers::Events::BoolArgs* args) {
    PlayerControlActiveChange(args && args->Value);
}

// Clears the touch count before the early return, so a new rally starts at 0 even in a scene
// without circle or partner.
void PlayerCharacterManager::EnemyShotToPlayerArea() {
    PassCounter = 0;
    const ReactionCircle* circle = reactionCircle.Get();
    const CharacterJoystickMoveController* player = PlayerCharacter.Get();
    const Vond::Dunewave::PlayerPartnerController* partner = PlayerPartnerController.Get();
    if (!circle || !partner) {
        return;
    }
    const glm::vec3 c = circle->Owner().Position();
    const float dPartner = Engine::Math::Distance(c, partner->Owner().Position());
    // Without a steered athlete in the scene the partner takes every ball.
    const float dPlayer = player ? Engine::Math::Distance(c, player->Owner().Position())
                                 : std::numeric_limits<float>::infinity();
    // The partner's distance is shortened to three quarters before comparing. With the partner 4 m
    // away the limit is 3 m: a player at 3.5 m leaves the ball to the partner although the player
    // is nearer, while a player at 3 m or less keeps it.
    if (kPartnerDistanceShare * dPartner < dPlayer) {
        PlayerPartnerGoToReactionCircle();
    }
}

void PlayerCharacterManager::PlayerPartnerGoToReactionCircle() {
    ReactionCircle* circle = reactionCircle.Get();
    Vond::Dunewave::PlayerPartnerController* partner = PlayerPartnerController.Get();
    CharacterGoTargetPosition* mover = partner ? partner->Mover() : nullptr;
    if (!circle || !mover) {
        return;
    }
    // Counted only once the run is certain to be ordered. The new value makes older waiting-walk
    // timers fail their comparison in PlayerPartnerGoToWaitPosition.
    ++partnerCircleRuns;
    const glm::vec3 c = circle->Owner().Position();
    // Unit direction from the circle to the partner, so the run ends on the near side of the
    // circle. For a circle at (2, 0, -4) and a partner at (2, 0, -8) it is (0, 0, -1), and the
    // target becomes (2, 0, -4.5).
    const glm::vec3 u = Engine::Math::Normalize(partner->Owner().Position() - c);
    // The arrival callback runs later, so it holds Refs and tests both before reporting the
    // contact.
    Engine::Ref<ReactionCircle> circleRef(circle);
    Engine::Ref<Vond::Dunewave::PlayerPartnerController> partnerRef(partner);
    mover->GoToTargetPosition(c + kCircleStandOff * u, GroupData().GetPlayerPartnerSpeed(), 0.0f,
                              [circleRef, partnerRef] {
                                  if (circleRef && partnerRef) {
                                      circleRef->CharacterContact(*partnerRef.Get());
                                  }
                              });
}

void PlayerCharacterManager::PlayerBallContact(BallContactInfo& ballContactInfo) {
    if (auto* contacts = PlayerGroupBallContactController.Get()) {
        contacts->PlayerGroupBallContact(ballContactInfo, static_cast<float>(PassCounter));
    }
    // Counted after the touch is played, so the controller sees 0 for the receive, 1 for the set
    // and 2 for the third touch.
    ++PassCounter;
}

void PlayerCharacterManager::PlayerPartnerGoToWaitPosition(std::optional<PlacementData> placementData) {
    // The timer is not kept: a second request starts a second walk, which replaces
    // the first. A walk asked for before the partner was last sent to the circle
    // is dropped, so a late timer never pulls the partner off a ball it runs for.
    const int runsAtRequest = partnerCircleRuns;
    Engine::Subscription timer = GetRuntime()
                                     .Get<Engine::Timers>()
                                     .After(kWaitPositionDelay,
                                            [this, runsAtRequest, placementData] {
                                                if (runsAtRequest == partnerCircleRuns) {
                                                    WalkPartnerToWaitPosition(placementData);
                                                }
                                            })
                                     .EndWith(*this);
    // Lets the timer run on after the local handle goes. EndWith ties it to this manager, which
    // the callback needs because it holds a bare `this`.
    timer.Detach();
}

void PlayerCharacterManager::WalkPartnerToWaitPosition(std::optional<PlacementData> placementData) {
    Vond::Dunewave::PlayerPartnerController* partner = PlayerPartnerController.Get();
    const Vond::Dunewave::AreaController* areas = AreaController.Get();
    CharacterGoTargetPosition* mover = partner ? partner->Mover() : nullptr;
    if (!mover || !areas) {
        return;
    }
    PlacementData placement;
    if (placementData) {
        Engine::Log::Info("PlacmentData");
        placement = *placementData;
    } else {
        // Without a given placement the spot depends on where the player stands when the timer
        // fires, not when the walk was requested.
        const CharacterJoystickMoveController* player = PlayerCharacter.Get();
        const PlacementData a = GetNowArea(player ? player->Owner().Position() : glm::vec3(0.0f));
        // Opposite side, and Back unless the player is there already. A player at x = 3 in Mid
        // puts the partner on LeftSide in Back; a player in Back puts it in Mid.
        placement.AreaSide = a.AreaSide != AreaSide::RightSide ? AreaSide::RightSide : AreaSide::LeftSide;
        placement.Area = a.Area == Area::Back ? Area::Mid : Area::Back;
        Engine::Log::Info("PartnerPlacementData");
    }
    const glm::vec3 point = areas->GetRandomPosition(areas->GetTargetList(placement));
    Engine::Ref<Vond::Dunewave::PlayerPartnerController> partnerRef(partner);
    mover->GoToTargetPosition(point, GroupData().GetPlayerPartnerSpeed(), 0.0f, [partnerRef] {
        if (Vond::Dunewave::PlayerPartnerController* p = partnerRef.Get()) {
            // Read on arrival, so the partner turns towards z = 0 straight ahead of where it
            // really stopped. The Idle trigger waits for the turn to finish.
            const glm::vec3 own = p->Owner().Position();
            p->ChangeRotationWithJumpAnim(
                {own.x, 0.0f, 0.0f},
                [partnerRef] {
                    if (partnerRef) {
                        partnerRef->SetTrigger("Idle");
                    }
                },
                0.4f, 0.1f, Engine::Ease::OutSine);
        }
    });
}

// The centre line x = 0 belongs to the right side, so the result is never None and OtherSide can
// flip it back and forth without loss.
PlacementData PlayerCharacterManager::GetNowArea(glm::vec3 position) {
    return PlacementData(position.x >= 0.0f ? AreaSide::RightSide : AreaSide::LeftSide,
                         AreaController::AreaOfDepth(position.z));
}

// This and the next two calls forward to the court map. Without one they return the origin, which
// callers cannot tell from a real court point.
glm::vec3 PlayerCharacterManager::GetFurthestPosition(glm::vec3 requestingPosition,
                                                      const AreaController::Points& targetArray) const {
    const Vond::Dunewave::AreaController* areas = AreaController.Get();
    return areas ? areas->GetFurthestPosition(requestingPosition, targetArray) : glm::vec3(0.0f);
}

glm::vec3 PlayerCharacterManager::GetNearestPosition(glm::vec3 requestingPosition,
                                                     const AreaController::Points& targetArray) const {
    const Vond::Dunewave::AreaController* areas = AreaController.Get();
    return areas ? areas->GetNearestPosition(requestingPosition, targetArray) : glm::vec3(0.0f);
}

glm::vec3 PlayerCharacterManager::GetRandomPosition(const AreaController::Points& targetArray) const {
    const Vond::Dunewave::AreaController* areas = AreaController.Get();
    return areas ? areas->GetRandomPosition(targetArray) : glm::vec3(0.0f);
}

} // namespace Vond::Dunewave
