#pragma once
// The computer team on the far half (z > 0). So far: its set-up, sending the
// enemy nearer to an incoming ball to the reaction circle, and walking an enemy
// to a waiting spot. What an enemy does with its touches and the walk-back
// timing come with the enemy-team work.

#include "engine/core/Behaviour.hpp"
#include "engine/timer/Subscription.hpp"

#include <functional>
#include <glm/vec3.hpp>
#include <vector>

namespace Engine {
class Object;
}

namespace Vond::Dunewave {

class EnemyCharacterController;
class ReactionCircle;

class EnemyManager : public Engine::Behaviour {
public:
    static constexpr float kCircleStandOff = 0.5f; // m short of the circle's centre, on the enemy's side

    Engine::Ref<EnemyCharacterController> EnemyCharacter1; // takes passes on the +x side
    Engine::Ref<EnemyCharacterController> EnemyCharacter2; // takes passes on the -x side
    Engine::Ref<Engine::Object> enemyCharacter1WaitPositionParent, enemyCharacter2WaitPositionParent;
    std::vector<Engine::Ref<Engine::Object>> enemyCharacter1WaitPositions, enemyCharacter2WaitPositions;
    int shotCounter = 0;
    Engine::Ref<Vond::Dunewave::ReactionCircle> reactionCircle;
    Engine::Subscription goBack;

    void Initialize();
    void SetWaitPoints();
    // A player-side ball is coming over: the nearer enemy runs to the circle (enemy 2 on a tie).
    void PlayerShotToEnemyArea();
    void PlayerServicesBallContact() { PlayerShotToEnemyArea(); }
    void GoToReactionCircle(EnemyCharacterController& enemy);
    // Runs at the tier's enemy speed (m/s); `targetAction` on arrival.
    void CharacterGoToPosition(EnemyCharacterController& enemy, glm::vec3 targetPosition,
                               std::function<void()> targetAction);
    void Enemy1GoToWaitPosition();
    void Enemy2GoToWaitPosition();
    void ScoreCheck() { goBack.Cancel(); }
    void Score() {}

private:
    void GoToWaitPosition(EnemyCharacterController& enemy,
                          const std::vector<Engine::Ref<Engine::Object>>& spots);
};

} // namespace Vond::Dunewave
