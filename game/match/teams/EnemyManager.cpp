/*
 * Plays the enemy side of a rally and sends both enemies back to their waiting spots afterwards.
 * PlayerShotToEnemyArea sends the closer enemy to the reaction circle, and its arrival there is
 * reported to the circle. EnemyBallContact answers an enemy's touch: the first sets the ball for
 * the teammate, the next sends it to the player's half and starts the walk-back timer. ShotCounter
 * tells the two touches apart, and Initialize has to come first because it fills the circle
 * reference and the waiting spots.
 */
#include "game/match/teams/EnemyManager.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/VMath.hpp"
#include "engine/timer/Timers.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/match/MatchClassesReferences.hpp"
#include "game/match/MatchDataClassesReferences.hpp"
#include "game/match/ball/BallContactInfo.hpp"
#include "game/match/detail/MatchBus.hpp"
#include "game/match/reactions/BallReactionInfo.hpp"
#include "game/match/reactions/BallReactionManager.hpp"
#include "game/match/reactions/DunkManager.hpp"
#include "game/match/reactions/ReactionCircle.hpp"
#include "game/match/teams/CharacterGoTargetPosition.hpp"
#include "game/match/teams/EnemyCharacterController.hpp"
#include "game/match/teams/PlayerCharacterManager.hpp"

namespace Vond::Dunewave {

using Vond::Managers::Events::Listener;

namespace {

// Only references are stored, so a spot's position is read when an enemy sets off for it.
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
    detail::Listen(listeners, EventTypes::ScoreCheck, Listener::Of<&EnemyManager::ScoreCheck>(this));
    if (auto* enemy = EnemyCharacter1.Get()) {
        enemy->Initialize();
    }
    if (auto* enemy = EnemyCharacter2.Get()) {
        enemy->Initialize();
    }
    SetWaitPoints();
    // The circle is copied once, so the reaction manager needs to have its own set by now. While
    // the reference is empty, the methods that send an enemy to the circle return without starting
    // a run.
    if (auto* registry = MatchClassesReferences::Instance()) {
        if (auto* reactions = registry->BallReactionManager.Get()) {
            reactionCircle = reactions->ReactionCircle;
        }
    }
}

void EnemyManager::SetWaitPoints() {
    FillSpots(EnemyCharacter1WaitPositions, EnemyCharacter1WaitPositionParent);
    FillSpots(EnemyCharacter2WaitPositions, EnemyCharacter2WaitPositionParent);
}

// Looked up on each call instead of being stored, so a change of difficulty data applies from the
// next decision on. Without a registry or data holder the defaults apply: a 3 m/s run and no wait
// before walking back.
std::shared_ptr<EnemyDifficultyData> EnemyManager::Difficulty() const {
    if (auto* registry = MatchClassesReferences::Instance()) {
        if (auto* data = registry->MatchDataClassesReferences.Get()) {
            return data->GetEnemyDifficultyData();
        }
    }
    return std::make_shared<EnemyDifficultyData>();
}

void EnemyManager::PlayerShotToEnemyArea() {
    // Reset ahead of the early return, so the next enemy touch counts as the first even if nobody
    // could be sent.
    ShotCounter = 0;
    // A walk back still pending from the last rally would pull the receiver off
    // the ball it is about to run for.
    CancelWalkBacks();
    ReactionCircle* circle = reactionCircle.Get();
    EnemyCharacterController* one = EnemyCharacter1.Get();
    EnemyCharacterController* two = EnemyCharacter2.Get();
    if (!circle || !one || !two) {
        return;
    }
    // The circle has to stand at the shot's landing place before this call, since both distances
    // are measured to where it is now.
    const glm::vec3 c = circle->Owner().Position();
    const float d1 = Engine::Math::Distance(c, one->Owner().Position());
    const float d2 = Engine::Math::Distance(c, two->Owner().Position());
    // At equal distances the second enemy goes.
    GoToReactionCircle(d1 < d2 ? *one : *two);
}

void EnemyManager::GoToReactionCircle(EnemyCharacterController& enemy) {
    ReactionCircle* circle = reactionCircle.Get();
    if (!circle) {
        return;
    }
    ++circleRuns;
    const glm::vec3 c = circle->Owner().Position();
    // The unit vector points from the circle to the enemy, so the run stops on the near side
    // without crossing the circle. With the circle at (1, 0, 3) and the enemy at (1, 0, 7) it is
    // (0, 0, 1), and the target lies kCircleStandOff beyond z = 3. An enemy exactly on the centre
    // gets a zero vector and the centre itself as target.
    const glm::vec3 u = Engine::Math::Normalize(enemy.Owner().Position() - c);
    // The arrival comes later, when either object may be gone, so the callback holds references
    // and tests both. If another run replaces this one, the contact is never reported.
    Engine::Ref<ReactionCircle> circleRef(circle);
    Engine::Ref<EnemyCharacterController> enemyRef(&enemy);
    CharacterGoToPosition(enemy, c + kCircleStandOff * u, [circleRef, enemyRef] {
        if (circleRef && enemyRef) {
            circleRef->CharacterContact(*enemyRef.Get());
        }
    });
}

void EnemyManager::EnemyBallContact(BallContactInfo& ballContactInfo) {
    MatchClassesReferences* registry = MatchClassesReferences::Instance();
    MatchDataClassesReferences* data = registry ? registry->MatchDataClassesReferences.Get() : nullptr;
    // Default values stand in for missing data, so the shot calculations below need no null
    // checks.
    const BallShotHeightData heights =
        data && data->BallShotHeightData ? *data->BallShotHeightData : BallShotHeightData{};
    const CourtTargetData court = data && data->CourtTargetData ? *data->CourtTargetData : CourtTargetData{};
    BallReactionManager* reactions = registry ? registry->BallReactionManager.Get() : nullptr;
    Engine::Random& random = GetRuntime().GetRandom();
    const std::shared_ptr<EnemyDifficultyData> difficulty = Difficulty();
    const Character* toucher = ballContactInfo.character;
    // A missing toucher is handled like the second enemy, which makes the first enemy the
    // receiver.
    const bool byEnemy1 = toucher && toucher->CharacterType == CharacterType::Enemy1;

    if (ShotCounter == 0) {
        ballContactInfo.MatchStreamPassType = MatchStreamPassType::EnemyToEnemy;
        const int r = random.Range(0, 100);
        if (PlayerCharacterManager* players = registry ? registry->PlayerCharacterManager.Get() : nullptr) {
            players->PlayerPartnerGoToWaitPosition(std::nullopt);
        }
        EnemyCharacterController* receiver = byEnemy1 ? EnemyCharacter2.Get() : EnemyCharacter1.Get();
        // Enemy 2 covers -x, enemy 1 +x.
        const float across = byEnemy1 ? random.Range(-court.EnemySetAcrossMax, -court.EnemySetAcrossMin)
                                      : random.Range(court.EnemySetAcrossMin, court.EnemySetAcrossMax);
        // Drawn even when a dunk set will not use it, so both kinds of set take the same number of
        // values from the generator.
        const float depth = court.EnemySetDepth + random.Range(0.0f, court.EnemySetDepthSpread);
        // With the default 0.25 only r = 0 passes, one value in a hundred; with 30, r from 0 to 30
        // does.
        const bool dunkSet = difficulty->EnemyDunkPercent >= static_cast<float>(r);
        const glm::vec3 point =
            dunkSet ? glm::vec3(across, 0.0f, court.EnemyDunkSetDepth) : glm::vec3(across, 0.0f, depth);
        if (reactions) {
            reactions->BallContact(point, dunkSet ? heights.DunkPassHeight : heights.StandardPassHeight,
                                   dunkSet, ballContactInfo, false);
        }
        // Counted before the receiver is sent, so that its touch takes the attack branch below.
        ++ShotCounter;
        if (receiver) {
            // The run reads the circle's position as soon as it is started, so it has to stay
            // after the contact call that passes on the new ball point.
            GoToReactionCircle(*receiver);
        }
        return;
    }

    // The counter is not advanced here, so further touches also count as attacks until it is
    // reset.
    ballContactInfo.MatchStreamPassType = MatchStreamPassType::EnemyToPlayerArea;
    // The kind of attack follows the dunk flag of the ball being touched; without reaction info it
    // is an ordinary shot.
    if (ballContactInfo.BallReactionInfo && ballContactInfo.BallReactionInfo->Dunk) {
        const float depth = court.EnemyDunkDepth + random.Range(0.0f, court.EnemyDunkDepthSpread);
        const float across = random.Range(-court.AttackAcross, court.AttackAcross);
        // forward x -depth + left x across: left is -x.
        const glm::vec3 point(-across, 0.0f, -depth);
        if (DunkManager* dunks = registry ? registry->DunkManager.Get() : nullptr) {
            dunks->Dunk(point, difficulty->GetDunkHeight(), false, ballContactInfo);
        }
    } else {
        const float depth =
            court.EnemyShotDepth + random.Range(-court.EnemyShotDepthShort, court.EnemyShotDepthLong);
        const float across = random.Range(-court.AttackAcross, court.AttackAcross);
        const glm::vec3 point(-across, 0.0f, -depth);
        if (reactions) {
            reactions->BallContact(point, heights.StandardPassHeight, false, ballContactInfo, false);
        }
    }
    detail::Raise(EventTypes::EnemyShotToPlayerArea);
    SetAllCharacterWaitPositionMove();
}

void EnemyManager::SetAllCharacterWaitPositionMove() {
    // Overwriting GoBack would lose the handle of a walk back still pending. Moving it to the list
    // keeps it within reach of CancelWalkBacks.
    if (GoBack) {
        earlierGoBacks.push_back(std::move(GoBack));
    }
    // Fired timers read inactive; keep only the ones still pending.
    std::erase_if(earlierGoBacks, [](const Engine::Subscription& s) { return !s.Active(); });
    GoBack = GetRuntime()
                 .Get<Engine::Timers>()
                 .After(Difficulty()->GetEnemyBackTime(),
                        [this] {
                            Enemy1GoToWaitPosition();
                            Enemy2GoToWaitPosition();
                        })
                 .EndWith(*this);
}

// Covers the current timer and the earlier ones, since any of them left running would still send
// both enemies away. A walk that has already begun is not stopped here; it ends early only when a
// new run replaces it.
void EnemyManager::CancelWalkBacks() {
    GoBack.Cancel();
    for (Engine::Subscription& earlier : earlierGoBacks) {
        earlier.Cancel();
    }
    earlierGoBacks.clear();
}

void EnemyManager::CharacterGoToPosition(EnemyCharacterController& enemy, glm::vec3 targetPosition,
                                         Engine::Callback<void()> targetAction) {
    // The forced time of 0 below lets this speed set the duration: with the default limits of 3
    // and 6 m/s, a difficulty of 0.5 gives 4.5 m/s. Without a mover the action is dropped and
    // never called.
    const float speed = Difficulty()->GetEnemySpeed();
    if (CharacterGoTargetPosition* mover = enemy.Mover()) {
        mover->GoToTargetPosition(targetPosition, speed, 0.0f, std::move(targetAction));
    }
}

void EnemyManager::GoToWaitPosition(EnemyCharacterController& enemy,
                                    const std::vector<Engine::Ref<Engine::Object>>& spots) {
    // An empty list has no valid index to draw, so the enemy stays where it is.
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
            const glm::vec3 own = e->Owner().Position();
            // The target keeps the enemy's own x and has z = 0, so it faces the net squarely: from
            // (2, 0, 5) the direction is (0, 0, -5). The idle trigger waits for the end of this
            // turn, and a turn that is replaced never fires it.
            e->ChangeRotationWithJumpAnim(
                {own.x, 0.0f, 0.0f},
                [enemyRef] {
                    if (enemyRef) {
                        enemyRef->SetTrigger("Idle");
                    }
                },
                0.4f, 0.1f, Engine::Ease::OutSine);
        }
    });
}

void EnemyManager::Enemy1GoToWaitPosition() {
    if (auto* enemy = EnemyCharacter1.Get()) {
        GoToWaitPosition(*enemy, EnemyCharacter1WaitPositions);
    }
}

void EnemyManager::Enemy2GoToWaitPosition() {
    if (auto* enemy = EnemyCharacter2.Get()) {
        GoToWaitPosition(*enemy, EnemyCharacter2WaitPositions);
    }
}

} // namespace Vond::Dunewave
