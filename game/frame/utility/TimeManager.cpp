#include "game/frame/utility/TimeManager.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/tween/Tweens.hpp"

namespace {

struct TimeTweenState final : Engine::System {
    explicit TimeTweenState(Engine::Runtime&) {}
    Engine::Tween timeTween;
};

TimeTweenState& State() {
    return Engine::Runtime::Current().Get<TimeTweenState>();
}

} // namespace

void TimeManager::SetTime(float timeScale) {
    State().timeTween.Kill();
    Engine::Runtime::Current().GetTime().SetTimeScale(timeScale);
}

void TimeManager::SetTime(float timeScale, float duration, Engine::Ease ease) {
    TimeTweenState& state = State();
    state.timeTween.Kill();
    Engine::Runtime& runtime = Engine::Runtime::Current();
    if (duration <= 0.0f) {
        runtime.GetTime().SetTimeScale(timeScale);
        return;
    }
    // The engine's time-scale tween runs on the unscaled clock: the tween that
    // pauses the game must not stop itself.
    state.timeTween = Engine::Tweens::TimeScale(runtime, timeScale, duration).SetEase(ease);
}

bool TimeManager::IsTweening() {
    return State().timeTween.IsActive();
}
