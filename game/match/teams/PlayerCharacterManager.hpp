#pragma once
// The player's side of a match: the steered athlete, the computer partner, the
// side's touch chain (PlayerGroupBallContactController) and the court map of
// the player's half. It decides who of the two meets an incoming ball, sends
// the partner to the reaction circle or to a waiting spot that complements the
// player's position, counts the side's touches in a rally and switches the
// player's control on and off.

#include "engine/core/Behaviour.hpp"
#include "game/frame/events/EventArgs.hpp"
#include "game/frame/events/ListenerHandle.hpp"
#include "game/match/teams/AreaController.hpp"
#include "game/match/teams/PlacementData.hpp"

#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <vector>

namespace Vond::Dunewave {
class DynamicJoystick;
}

namespace Vond::Dunewave {

class CharacterJoystickMoveController;
class PlayerGroupBallContactController;
class PlayerPartnerController;
class ReactionCircle;
struct BallContactInfo;
struct PlayerGroupData;

class PlayerCharacterManager : public Engine::Behaviour {
public:
    // The partner goes unless the player is nearer than this share of the partner's distance.
    static constexpr float kPartnerDistanceShare = 0.75f;
    static constexpr float kCircleStandOff = 0.5f; // m short of the circle's centre, on the partner's side
    static constexpr float kWaitPositionDelay = 0.25f; // s before the partner walks to a waiting spot

    Engine::Ref<CharacterJoystickMoveController> PlayerCharacter;
    Engine::Ref<Vond::Dunewave::PlayerPartnerController> PlayerPartnerController;
    Engine::Ref<Vond::Dunewave::PlayerGroupBallContactController> PlayerGroupBallContactController;
    Engine::Ref<Vond::Dunewave::AreaController> AreaController;
    int PassCounter = 0; // touches of the player's side in this rally
    Engine::Ref<ReactionCircle> reactionCircle;

    void Initialize();
    // Fades the game panel's joystick and switches the steered athlete's control.
    void PlayerControlActiveChange(bool value);
    void PlayerControlActiveChange(const Vond::Managers::Events::BoolArgs* args);
    void EnemyServicesBallContact() { EnemyShotToPlayerArea(); }
    // An enemy ball is coming; the circle already stands at its landing point.
    // Resets the touch count; the partner runs unless the player is clearly nearer.
    void EnemyShotToPlayerArea();
    void PlayerPartnerGoToReactionCircle();
    // One touch of the side: plays the next hit, then counts it.
    void PlayerBallContact(BallContactInfo& ballContactInfo);
    // After 0.25 s the partner walks to a random point of `placementData`'s
    // area, or without one to the other side from the player, a band deeper.
    void PlayerPartnerGoToWaitPosition(std::optional<PlacementData> placementData);

    // Side: RightSide for x >= 0, else LeftSide. Band: AreaController::AreaOfDepth.
    static PlacementData GetNowArea(glm::vec3 position);
    glm::vec3 GetFurthestPosition(glm::vec3 requestingPosition,
                                  const AreaController::Points& targetArray) const;
    glm::vec3 GetNearestPosition(glm::vec3 requestingPosition,
                                 const AreaController::Points& targetArray) const;
    glm::vec3 GetRandomPosition(const AreaController::Points& targetArray) const;

    // The match's player-team tuning, or a default record in a scene without match data.
    PlayerGroupData& GroupData();
    // Runs served to the partner so far; a pending walk to a waiting spot that
    // was asked for before the latest run to the circle is dropped (see .cpp).
    int PartnerCircleRuns() const { return partnerCircleRuns; }

private:
    std::vector<Vond::Managers::Events::ListenerHandle> listeners; // bus registrations, gone with it
    void EnemyScore();
    // The match is over: the joystick goes at once, so it never shows under the win or fail panel.
    void MatchEnd();
    // The pause panel is up (or gone): the joystick hides under it.
    void Paused() { PauseJoystick(true); }
    void Resumed() { PauseJoystick(false); }
    void PauseJoystick(bool paused);
    DynamicJoystick* FindJoystick();
    void WalkPartnerToWaitPosition(std::optional<PlacementData> placementData);

    std::shared_ptr<PlayerGroupData> fallbackData;
    int partnerCircleRuns = 0;
};

} // namespace Vond::Dunewave
