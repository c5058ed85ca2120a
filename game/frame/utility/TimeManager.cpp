/*
 * Keeps one pause flag, one tween handle and two remembered scales per engine instance, and sends
 * every scale change through SetAtOnce or TweenTo. Both kill the running tween first, so an older
 * tween cannot write over a newer value. PlayScale reads the same state back to tell which scale
 * play is meant to have.
 */
#include "game/frame/utility/TimeManager.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/tween/Tweens.hpp"

namespace Vond::Utility {

namespace {

struct TimeTweenState final : Engine::System {
    explicit TimeTweenState(Engine::Runtime&) {}
    Engine::Tween TimeTween;
    float TweenTarget = 1.0f; // where timeTween is going
    bool Paused = false;
    float HeldScale = 1.0f; // what Resume returns to, while paused
};

TimeTweenState& State() {
    return Engine::Runtime::Current().Get<TimeTweenState>();
}

void SetAtOnce(TimeTweenState& state, float timeScale) {
    state.TimeTween.Kill();
    Engine::Runtime::Current().GetTime().SetTimeScale(timeScale);
}

void TweenTo(TimeTweenState& state, float timeScale, float duration, Engine::Ease ease) {
    state.TimeTween.Kill();
    if (duration <= 0.0f) {
        SetAtOnce(state, timeScale);
        return;
    }
    // The engine's time-scale tween runs on the unscaled clock: the tween that
    // pauses the game must not stop itself.
    state.TimeTween =
        Engine::Tweens::TimeScale(Engine::Runtime::Current(), timeScale, duration).SetEase(ease);
    // PlayScale reports this only while the tween is active, so the immediate path above can leave
    // it stale.
    state.TweenTarget = timeScale;
}

} // namespace

void TimeManager::SetTime(float timeScale) {
    TimeTweenState& state = State();
    state.Paused = false;
    SetAtOnce(state, timeScale);
}

void TimeManager::SetTime(float timeScale, float duration, Engine::Ease ease) {
    TimeTweenState& state = State();
    state.Paused = false;
    TweenTo(state, timeScale, duration, ease);
}

bool TimeManager::IsTweening() {
    return State().TimeTween.IsActive();
}

void TimeManager::Pause(float duration, Engine::Ease ease) {
    TimeTweenState& state = State();
    if (state.Paused) {
        return;
    }
    // PlayScale must be read before Paused is set, since afterwards it returns the old HeldScale.
    // Pausing halfway through a tween from 0 to 1 stores 1.
    state.HeldScale = PlayScale();
    state.Paused = true;
    TweenTo(state, 0.0f, duration, ease);
}

void TimeManager::Resume(float duration, Engine::Ease ease) {
    TimeTweenState& state = State();
    if (!state.Paused) {
        return;
    }
    state.Paused = false;
    TweenTo(state, state.HeldScale, duration, ease);
}

bool TimeManager::Paused() {
    return State().Paused;
}

void TimeManager::SetPlayScale(float timeScale) {
    TimeTweenState& state = State();
    if (state.Paused) {
        // Stored only: the current time scale and a running tween towards 0 stay as they are.
        state.HeldScale = timeScale;
        return;
    }
    SetAtOnce(state, timeScale);
}

float TimeManager::PlayScale() {
    TimeTweenState& state = State();
    if (state.Paused) {
        return state.HeldScale;
    }
    if (state.TimeTween.IsActive()) {
        return state.TweenTarget;
    }
    return Engine::Runtime::Current().GetTime().TimeScale();
}

} // namespace Vond::Utility
