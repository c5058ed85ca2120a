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
    if (!athlete || athlete->AnimationHalted()) {
        return;
    }
    athlete->ChangeMoveControllerStatus(MoveControllerStatus::Deactivate);
    moveUpdate.Cancel();
    moveTween.Kill();

    // A non-positive speed would make the duration infinite; the athlete then
    // walks at a crawl rather than never arriving.
    const float durationOrSpeed = forceTime != 0.0f ? forceTime : std::max(speed, 0.01f);
    Engine::Tween tween = Engine::Tweens::Move(Owner(), targetPosition, durationOrSpeed)
                              .SetSpeedBased(forceTime == 0.0f)
                              .SetEase(Engine::Ease::Linear)
                              .SetDelay(kStartDelay);
    arrivalAction = std::move(completedAction);
    tween.OnComplete([this] {
        // Taken out first: the action may start the next move.
        Engine::Callback<void()> action = std::move(arrivalAction);
        arrivalAction = nullptr;
        CompletedMove();
        if (action) {
            action();
        }
    });
    moveTween = tween;

    rotationTween = athlete->ChangeRotationWithJumpAnim(
        targetPosition, [this, targetPosition] { MoveUpdate(targetPosition); }, 0.4f, 0.1f,
        Engine::Ease::OutSine);
}

void CharacterGoTargetPosition::MoveUpdate(glm::vec3 targetPosition) {
    Character* athlete = Athlete();
    if (!athlete || athlete->AnimationHalted()) {
        return;
    }
    Engine::Animator* animator = athlete->Animation();
    animationMoveSpeed = animator ? animator->GetFloat("Speed") : 0.0f;
    athlete->SetTrigger("MoveBlend");
    moveUpdate = GetRuntime()
                     .Get<Engine::Timers>()
                     .EveryFrame([this, targetPosition] {
                         distanceValue = Engine::Math::Distance(Owner().Position(), targetPosition);
                         const float goal = distanceValue > kBlendDistance ? 1.0f : 2.0f * distanceValue;
                         const float t = std::clamp(2.0f * GetRuntime().GetTime().DeltaTime(), 0.0f, 1.0f);
                         animationMoveSpeed += (goal - animationMoveSpeed) * t;
                         WriteSpeed(animationMoveSpeed);
                     })
                     .EndWith(*this);
}

void CharacterGoTargetPosition::CompletedMove() {
    Character* athlete = Athlete();
    if (!athlete || athlete->AnimationHalted()) {
        return;
    }
    rotationTween.Kill();
    moveUpdate.Cancel();
    animationSpeedTween.Kill();
    animationSpeedTween =
        Engine::Tweens::Float(GetRuntime(), animationMoveSpeed, 0.0f, kBlendDownTime, [this](float value) {
            animationMoveSpeed = value;
            WriteSpeed(value);
        }).LinkTo(Owner());
}

} // namespace Vond::Dunewave
