#include "game/frame/utility/TimeManager.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/tween/Tweens.hpp"

namespace Vond::Utility {

namespace {

struct TimeTweenState final : Engine::System {
    explicit TimeTweenState(Engine::Runtime&) {}
    Engine::Tween timeTween;
    float tweenTarget = 1.0f; // where timeTween is going
    bool paused = false;
    float heldScale = 1.0f; // what Resume returns to, while paused
};

TimeTweenState& State() {
    return Engine::Runtime::Current().Get<TimeTweenState>();
}

void SetAtOnce(TimeTweenState& state, float timeScale) {
    state.timeTween.Kill();
    Engine::Runtime::Current().GetTime().SetTimeScale(timeScale);
}

void TweenTo(TimeTweenState& state, float timeScale, float duration, Engine::Ease ease) {
    state.timeTween.Kill();
    if (duration <= 0.0f) {
        SetAtOnce(state, timeScale);
        return;
    }
    // The engine's time-scale tween runs on the unscaled clock: the tween that
    // pauses the game must not stop itself.
    state.timeTween =
        Engine::Tweens::TimeScale(Engine::Runtime::Current(), timeScale, duration).SetEase(ease);
    state.tweenTarget = timeScale;
}

} // namespace

void TimeManager::SetTime(float timeScale) {
    TimeTweenState& state = State();
    state.paused = false;
    SetAtOnce(state, timeScale);
}

void TimeManager::SetTime(float timeScale, float duration, Engine::Ease ease) {
    TimeTweenState& state = State();
    state.paused = false;
    TweenTo(state, timeScale, duration, ease);
}

bool TimeManager::IsTweening() {
    return State().timeTween.IsActive();
}

void TimeManager::Pause(float duration, Engine::Ease ease) {
    TimeTweenState& state = State();
    if (state.paused) {
        return;
    }
    state.heldScale = PlayScale();
    state.paused = true;
    TweenTo(state, 0.0f, duration, ease);
}

void TimeManager::Resume(float duration, Engine::Ease ease) {
    TimeTweenState& state = State();
    if (!state.paused) {
        return;
    }
    state.paused = false;
    TweenTo(state, state.heldScale, duration, ease);
}

bool TimeManager::Paused() {
    return State().paused;
}

void TimeManager::SetPlayScale(float timeScale) {
    TimeTweenState& state = State();
    if (state.paused) {
        state.heldScale = timeScale;
        return;
    }
    SetAtOnce(state, timeScale);
}

float TimeManager::PlayScale() {
    TimeTweenState& state = State();
    if (state.paused) {
        return state.heldScale;
    }
    if (state.timeTween.IsActive()) {
        return state.tweenTarget;
    }
    return Engine::Runtime::Current().GetTime().TimeScale();
}

} // namespace Vond::Utility
