#pragma once
// The athlete mover: turns the athlete to face a point, runs it there in a
// straight line at constant speed (or in a forced time) after a 0.5 s start
// delay, blends the run animation up and down on the "Speed" float, and then
// calls back. A new run at any stage replaces the previous one, whose callback
// is then never called.

#include "engine/core/Behaviour.hpp"
#include "engine/core/Callback.hpp"
#include "engine/timer/Subscription.hpp"
#include "engine/tween/Tween.hpp"

#include <glm/vec3.hpp>

namespace Vond::Dunewave {

class Character;

class CharacterGoTargetPosition : public Engine::Behaviour {
public:
    static constexpr float kStartDelay = 0.5f;    // s: the turn (0.1 s delay + 0.4 s) comes first
    static constexpr float kBlendDistance = 0.5f; // m over which "Speed" falls to 0 on arrival
    static constexpr float kBlendDownTime = 0.3f; // s of the "Speed" fall after arrival

    Engine::Ref<Character> character;
    Engine::Subscription moveUpdate;
    float AnimationMoveSpeed = 0.0f; // copy of the animation float "Speed", 0 standing to 1 running
    float DistanceValue = 0.0f;      // m to the target in the last frame
    Engine::Tween MoveTween;
    // Called once the current move arrives; held here rather than in the tween's
    // callback so that callback stays small enough not to allocate.
    Engine::Callback<void()> ArrivalAction;
    Engine::Tween RotationTween;
    Engine::Tween AnimationSpeedTween;

    void Awake() override;

    // `speed` m/s decides the run's duration unless `forceTime` s is not 0.
    // Ignored entirely (no run, no callback) while the animation stands at playback speed 0.
    void GoToTargetPosition(glm::vec3 targetPosition, float speed, float forceTime,
                            Engine::Callback<void()> completedAction);
    void MoveUpdate(glm::vec3 targetPosition);
    void CompletedMove();
    bool IsRunning() const { return MoveTween.IsActive(); }

private:
    Character* Athlete();
    void WriteSpeed(float value);
};

} // namespace Vond::Dunewave
