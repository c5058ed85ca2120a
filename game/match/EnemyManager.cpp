/*
 * Sends the two enemy athletes to places on the court and gives each run an action to perform on
 * arrival. Initialize has to come first, as it collects the waiting spots and takes the reaction
 * circle from the ball reaction manager. A ball for the enemy side sends one enemy to the circle,
 * while a wait call sends one to a random spot from its own list. Both routes meet in
 * CharacterGoToPosition, which picks the speed.
 */
#include "game/match/EnemyManager.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/VMath.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/match/BallReactionManager.hpp"
#include "game/match/CharacterGoTargetPosition.hpp"
#include "game/match/EnemyCharacterController.hpp"
#include "game/match/MatchClassesReferences.hpp"
#include "game/match/MatchDataClassesReferences.hpp"
#include "game/match/ReactionCircle.hpp"
#include "game/match/detail/MatchBus.hpp"

namespace Vond::Dunewave {

using Vond::Managers::Events::Listener;

namespace {

// Clearing first lets the set-up run again without listing a spot twice. An unset parent gives an
// empty list, which GoToWaitPosition takes as nothing to do.
void FillSpots(std::vector<Engine::Ref<Engine::Object>>& spots, const Engine::Ref<Engine::Object>& parent) {
    spots.clear();
    if (Engine::Object* p = parent.Get()) {
        for (std::size_t i = 0; i < p->ChildCount(); ++i) {
            spots.emplace_back(&p->Child(i));
        }
    }
}

} // namespace

void EnemyManager::Initialize() {
    detail::Listen(EventTypes::ScoreCheck, Listener::Of<&EnemyManager::ScoreCheck>(this));
    if (auto* enemy = EnemyCharacter1.Get()) {
        enemy->Initialize();
    }
    if (auto* enemy = EnemyCharacter2.Get()) {
        enemy->Initialize();
    }
    SetWaitPoints();
    // Relies on the registry being live and on its ball reaction manager already holding the
    // circle; RegisterAllClass sets that manager up just before this one. Without a circle,
    // PlayerShotToEnemyArea sends nobody.
    if (auto* registry = MatchClassesReferences::Instance()) {
        if (auto* reactions = registry->BallReactionManager.Get()) {
            reactionCircle = reactions->ReactionCircle;
        }
    }
}

void EnemyManager::SetWaitPoints() {
    FillSpots(enemyCharacter1WaitPositions, enemyCharacter1WaitPositionParent);
    FillSpots(enemyCharacter2WaitPositions, enemyCharacter2WaitPositionParent);
}

void EnemyManager::PlayerShotToEnemyArea() {
    shotCounter = 0;
    ReactionCircle* circle = reactionCircle.Get();
    EnemyCharacterController* one = EnemyCharacter1.Get();
    EnemyCharacterController* two = EnemyCharacter2.Get();
    if (!circle || !one || !two) {
        return;
    }
    const glm::vec3 c = circle->Owner().Position();
    const float d1 = Engine::Math::Distance(c, one->Owner().Position());
    const float d2 = Engine::Math::Distance(c, two->Owner().Position());
    GoToReactionCircle(d1 < d2 ? *one : *two);
}

void EnemyManager::GoToReactionCircle(EnemyCharacterController& enemy) {
    ReactionCircle* circle = reactionCircle.Get();
    if (!circle) {
        return;
    }
    const glm::vec3 c = circle->Owner().Position();
    // Unit direction from the circle's centre to the enemy. For a circle at (2, 0, 4) and an enemy
    // at (2, 0, 7) it is (0, 0, 1), so the run ends at (2, 0, 4.5).
    const glm::vec3 u = Engine::Math::Normalize(enemy.Owner().Position() - c);
    Engine::Ref<ReactionCircle> circleRef(circle);
    Engine::Ref<EnemyCharacterController> enemyRef(&enemy);
    // The action runs later, on arrival, when either object may be gone; it therefore holds
    // references and tests both before use.
    CharacterGoToPosition(enemy, c + kCircleStandOff * u, [circleRef, enemyRef] {
        if (circleRef && enemyRef) {
            circleRef->CharacterContact(*enemyRef.Get());
        }
    });
}

void EnemyManager::CharacterGoToPosition(EnemyCharacterController& enemy, glm::vec3 targetPosition,
                                         std::function<void()> targetAction) {
    // The default record's speed serves when no match data can be reached. The tier is looked up
    // for each run, so a changed tier counts from the next one.
    float speed = EnemyDifficultyData().GetEnemySpeed();
    if (auto* registry = MatchClassesReferences::Instance()) {
        if (auto* data = registry->MatchDataClassesReferences.Get()) {
            speed = data->GetEnemyDifficultyData()->GetEnemySpeed();
        }
    }
    if (CharacterGoTargetPosition* mover = enemy.Mover()) {
        mover->GoToTargetPosition(targetPosition, speed, 0.0f, std::move(targetAction));
    }
}

void EnemyManager::GoToWaitPosition(EnemyCharacterController& enemy,
                                    const std::vector<Engine::Ref<Engine::Object>>& spots) {
    if (spots.empty()) {
        return;
    }
    const int index = GetRuntime().GetRandom().Range(0, static_cast<int>(spots.size()));
    const Engine::Object* spot = spots[static_cast<std::size_t>(index)].Get();
    if (!spot) {
        return;
    }
    Engine::Ref<EnemyCharacterController> enemyRef(&enemy);
    CharacterGoToPosition(enemy, spot->Position(), [enemyRef] {
        if (EnemyCharacterController* e = enemyRef.Get()) {
            // Read on arrival, not when the run was ordered. An enemy at (3, 0, 8) passes on (3,
            // 0, 0), the point level with it where the far half begins.
            const glm::vec3 own = e->Owner().Position();
            e->ChangeRotationWithJumpAnim(
                {own.x, 0.0f, 0.0f},
                [enemyRef] {
                    if (enemyRef) {
                        enemyRef->AnimationSettrigger("Idle");
                    }
                },
                0.4f, 0.1f, Engine::Ease::OutSine);
        }
    });
}

void EnemyManager::Enemy1GoToWaitPosition() {
    if (auto* enemy = EnemyCharacter1.Get()) {
        GoToWaitPosition(*enemy, enemyCharacter1WaitPositions);
    }
}

void EnemyManager::Enemy2GoToWaitPosition() {
    if (auto* enemy = EnemyCharacter2.Get()) {
        GoToWaitPosition(*enemy, enemyCharacter2WaitPositions);
    }
}

} // namespace Vond::Dunewave
