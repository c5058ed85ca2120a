#pragma once
// The computer team on the far half (z > 0). The enemy nearer to an incoming
// ball runs to the reaction circle; its receive is a pass to the teammate
// (sometimes a dunk set, 1 m from the net), the teammate's touch an attack into
// the player's half (a dunk when the set allowed one): two touches per rally,
// never three. After an attack, and after a point of the player's side, both
// walk back to random waiting spots once the tier's delay has passed, unless
// the ball lands first. Speeds, dunk chance and height come from the current
// tier's EnemyDifficultyData, fetched anew at every use.

#include "engine/core/Behaviour.hpp"
#include "engine/core/Callback.hpp"
#include "engine/timer/Subscription.hpp"
#include "game/frame/events/ListenerHandle.hpp"

#include <glm/vec3.hpp>
#include <memory>
#include <vector>

namespace Engine {
class Object;
}

namespace Vond::Dunewave {

class EnemyCharacterController;
class ReactionCircle;
struct BallContactInfo;
struct EnemyDifficultyData;

class EnemyManager : public Engine::Behaviour {
public:
    static constexpr float kCircleStandOff = 0.5f; // m short of the circle's centre, on the enemy's side

    Engine::Ref<EnemyCharacterController> EnemyCharacter1; // takes passes on the +x side
    Engine::Ref<EnemyCharacterController> EnemyCharacter2; // takes passes on the -x side
    Engine::Ref<Engine::Object> EnemyCharacter1WaitPositionParent, EnemyCharacter2WaitPositionParent;
    std::vector<Engine::Ref<Engine::Object>> EnemyCharacter1WaitPositions, EnemyCharacter2WaitPositions;
    int ShotCounter = 0;
    Engine::Ref<Vond::Dunewave::ReactionCircle> reactionCircle;
    Engine::Subscription GoBack; // the latest pending walk back

    void Initialize();
    void SetWaitPoints();
    // A player-side ball is coming over: the nearer enemy runs to the circle (enemy 2 on a tie).
    void PlayerShotToEnemyArea();
    void PlayerServicesBallContact() { PlayerShotToEnemyArea(); }
    // An enemy touched the ball: the receive passes to the teammate, a later touch attacks.
    // Writes the outgoing ball's kind into `ballContactInfo`.
    void EnemyBallContact(BallContactInfo& ballContactInfo);
    // Both enemies walk back after the tier's EnemyWaitTillGoBack seconds.
    void SetAllCharacterWaitPositionMove();
    void EnemyServicesBallContact() { SetAllCharacterWaitPositionMove(); }
    void EnemyShotToPlayerArea() { SetAllCharacterWaitPositionMove(); }
    void GoToReactionCircle(EnemyCharacterController& enemy);
    // Runs to the circle so far, for tools that measure how often the enemies get there.
    int CircleRuns() const { return circleRuns; }
    // Runs at the tier's enemy speed (m/s); `targetAction` on arrival.
    void CharacterGoToPosition(EnemyCharacterController& enemy, glm::vec3 targetPosition,
                               Engine::Callback<void()> targetAction);
    void Enemy1GoToWaitPosition();
    void Enemy2GoToWaitPosition();
    // The ball has landed: pending walks back are called off.
    void ScoreCheck() { CancelWalkBacks(); }
    void Score() {}

    // The tier in force (a default record in a scene without match data).
    std::shared_ptr<EnemyDifficultyData> Difficulty() const;

private:
    std::vector<Vond::Managers::Events::ListenerHandle> listeners; // bus registrations, gone with it
    void CancelWalkBacks();
    void GoToWaitPosition(EnemyCharacterController& enemy,
                          const std::vector<Engine::Ref<Engine::Object>>& spots);

    // Walks back asked for earlier than `goBack`'s: a new request does not call
    // off an older one, but a landing calls off all of them.
    std::vector<Engine::Subscription> earlierGoBacks;
    int circleRuns = 0;
};

} // namespace Vond::Dunewave
