/*
 * Carries out a run as a turn, a straight move and an animation blend that overlap in time.
 * GoToTargetPosition starts the turn and the delayed move together; the end of the turn starts
 * MoveUpdate, and arrival runs CompletedMove and then the caller's action. AnimationMoveSpeed is
 * shared by the blend up and the fall after arrival, so the fall begins at the value the blend had
 * reached.
 */
#include "game/match/teams/CharacterGoTargetPosition.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/VMath.hpp"
#include "engine/timer/Timers.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/match/teams/Character.hpp"

#include <algorithm>

namespace Vond::Dunewave {

void CharacterGoTargetPosition::Awake() {
    character.Reset(Owner().GetComponent<Character>());
}

Character* CharacterGoTargetPosition::Athlete() {
    if (!character) {
        character.Reset(Owner().GetComponent<Character>());
    }
    return character.Get();
}

void CharacterGoTargetPosition::WriteSpeed(float value) {
    Character* athlete = Athlete();
    if (Engine::Animator* animator = athlete ? athlete->Animation() : nullptr) {
        animator->SetFloat("Speed", value);
    }
}

void CharacterGoTargetPosition::GoToTargetPosition(glm::vec3 targetPosition, float speed, float forceTime,
                                                   Engine::Callback<void()> completedAction) {
    Character* athlete = Athlete();
    // This check comes before anything is cancelled, so a refused request leaves a run in progress
    // untouched.
    if (!athlete || athlete->AnimationHalted()) {
        return;
    }
    // Nothing in this class switches the status back after arrival; whoever needs the athlete's
    // own control again has to do it.
    athlete->ChangeMoveControllerStatus(MoveControllerStatus::Deactivate);
    moveUpdate.Cancel();
    MoveTween.Kill();

    // A non-positive speed would make the duration infinite; the athlete then
    // walks at a crawl rather than never arriving.
    const float durationOrSpeed = forceTime != 0.0f ? forceTime : std::max(speed, 0.01f);
    // With forceTime 0 the value is read as a speed, so 6 m at 4 m/s takes 1.5 s after the delay.
    // A forceTime of 2 takes 2 s over any distance.
    Engine::Tween tween = Engine::Tweens::Move(Owner(), targetPosition, durationOrSpeed)
                              .SetSpeedBased(forceTime == 0.0f)
                              .SetEase(Engine::Ease::Linear)
                              .SetDelay(kStartDelay);
    ArrivalAction = std::move(completedAction);
    tween.OnComplete([this] {
        // Taken out first: the action may start the next move.
        Engine::Callback<void()> action = std::move(ArrivalAction);
        ArrivalAction = nullptr;
        // Must run before the action: it kills the turn and the frame updates, and would stop
        // those of a new run if the action had already started one.
        CompletedMove();
        if (action) {
            action();
        }
    });
    MoveTween = tween;

    // The turn ends 0.5 s from now, just as the move's start delay runs out. That also leaves time
    // for the 0.3 s speed fall of an earlier arrival to finish before MoveUpdate writes the same
    // float.
    RotationTween = athlete->ChangeRotationWithJumpAnim(
        targetPosition, [this, targetPosition] { MoveUpdate(targetPosition); }, 0.4f, 0.1f,
        Engine::Ease::OutSine);
}

void CharacterGoTargetPosition::MoveUpdate(glm::vec3 targetPosition) {
    Character* athlete = Athlete();
    if (!athlete || athlete->AnimationHalted()) {
        return;
    }
    Engine::Animator* animator = athlete->Animation();
    // Starting from the animator's current value avoids a jump when a new run replaces one already
    // under way.
    AnimationMoveSpeed = animator ? animator->GetFloat("Speed") : 0.0f;
    athlete->SetTrigger("MoveBlend");
    moveUpdate = GetRuntime()
                     .Get<Engine::Timers>()
                     .EveryFrame([this, targetPosition] {
                         DistanceValue = Engine::Math::Distance(Owner().Position(), targetPosition);
                         // The two branches meet at 0.5 m, where 2 * 0.5 is 1; at 0.3 m the goal
                         // is 0.6. The factor 2 is the inverse of kBlendDistance, so the two have
                         // to change together.
                         const float goal = DistanceValue > kBlendDistance ? 1.0f : 2.0f * DistanceValue;
                         // The clamp stops a frame longer than 0.5 s from overshooting the goal.
                         const float t = std::clamp(2.0f * GetRuntime().GetTime().DeltaTime(), 0.0f, 1.0f);
                         AnimationMoveSpeed += (goal - AnimationMoveSpeed) * t;
                         WriteSpeed(AnimationMoveSpeed);
                     })
                     .EndWith(*this);
}

void CharacterGoTargetPosition::CompletedMove() {
    Character* athlete = Athlete();
    if (!athlete || athlete->AnimationHalted()) {
        return;
    }
    // Ending the turn here also drops its callback, so a very short move cannot have MoveUpdate
    // start after arrival.
    RotationTween.Kill();
    moveUpdate.Cancel();
    AnimationSpeedTween.Kill();
    AnimationSpeedTween =
        Engine::Tweens::Float(GetRuntime(), AnimationMoveSpeed, 0.0f, kBlendDownTime, [this](float value) {
            AnimationMoveSpeed = value;
            WriteSpeed(value);
        }).LinkTo(Owner());
}

} // namespace Vond::Dunewave
