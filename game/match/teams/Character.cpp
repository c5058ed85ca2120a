/*
 * Connects an athlete to its animator, mover and level events, and carries out turns and animation
 * triggers for the movement code. Initialize fills both component references, while Animation and
 * Mover fill them on demand for callers that come earlier. Playback speed 0 blocks triggers only:
 * a turn requested in that state still rotates the athlete, just without its animation.
 */
#include "game/match/teams/Character.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/VMath.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/match/detail/MatchBus.hpp"
#include "game/match/teams/CharacterGoTargetPosition.hpp"

namespace Vond::Dunewave {

using Vond::Managers::Events::Listener;

void Character::Initialize() {
    CharacterAnimation.Reset(Owner().GetComponentInChildren<Engine::Animator>(true));
    CharacterGoTargetPositionController.Reset(Owner().GetComponent<CharacterGoTargetPosition>());
    // The registered functions forward to the virtual level methods, so a subclass reacts by
    // overriding those and registers nothing itself.
    detail::Listen(listeners, EventTypes::LevelStart, Listener::Of<&Character::LevelStartListener>(this));
    detail::Listen(listeners, EventTypes::LevelSuccess, Listener::Of<&Character::LevelSuccessListener>(this));
    detail::Listen(listeners, EventTypes::LevelFail, Listener::Of<&Character::LevelFailListener>(this));
}

// The search is repeated on each call until it succeeds, and the result may still be null, so
// callers check it.
Engine::Animator* Character::Animation() {
    if (!CharacterAnimation) {
        CharacterAnimation.Reset(Owner().GetComponentInChildren<Engine::Animator>(true));
    }
    return CharacterAnimation.Get();
}

CharacterGoTargetPosition* Character::Mover() {
    if (!CharacterGoTargetPositionController) {
        CharacterGoTargetPositionController.Reset(Owner().GetComponent<CharacterGoTargetPosition>());
    }
    return CharacterGoTargetPositionController.Get();
}

void Character::ChangeMoveControllerStatus(Vond::Dunewave::MoveControllerStatus newStatus) {
    MoveControllerStatus = newStatus;
}

// Being const, this cannot store what it finds and searches again while the reference is empty. An
// athlete without an animator counts as not halted and can still be moved.
bool Character::AnimationHalted() const {
    const Engine::Animator* animator = CharacterAnimation.Get();
    if (!animator) {
        animator = Owner().GetComponentInChildren<Engine::Animator>(true);
    }
    return animator && animator->Speed() == 0.0f;
}

// A blocked trigger is dropped, not queued; it does not fire once playback resumes.
void Character::SetTrigger(const std::string& trigger) {
    Engine::Animator* animator = Animation();
    if (animator && animator->Speed() != 0.0f) {
        animator->SetTrigger(trigger);
    }
}

Engine::Tween Character::ChangeRotationWithJumpAnim(glm::vec3 targetPosition,
                                                    Engine::Callback<void()> completedAction, float time,
                                                    float delay, Engine::Ease ease) {
    SetTrigger("RotationIdle");
    // The old turn has to stop first, or two tweens would write the same rotation.
    RotationTween.Kill();
    const glm::vec3 own = Owner().Position();
    // Zeroing the height keeps the athlete upright: from (1, 0, -3) to (1, 2, -5) the direction is
    // (0, 0, -2).
    const glm::vec3 direction(targetPosition.x - own.x, 0.0f, targetPosition.z - own.z);
    // Facing a point straight above or at the athlete keeps the current heading.
    const glm::quat goal = Engine::Math::Normalize(direction) == glm::vec3(0.0f)
                               ? Owner().Rotation()
                               : Engine::Math::LookRotation(direction, Engine::Math::Up);
    Engine::Tween tween = Engine::Tweens::Rotate(Owner(), goal, time).SetDelay(delay).SetEase(ease);
    if (completedAction) {
        tween.OnComplete(std::move(completedAction));
    }
    RotationTween = tween;
    return tween;
}

} // namespace Vond::Dunewave
