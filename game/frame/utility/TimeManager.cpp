#include "game/frame/utility/TimeManager.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/timer/Timers.hpp"

namespace {

struct TimeTweenState final : Engine::System {
    explicit TimeTweenState(Engine::Runtime&) {}
    Engine::Subscription timeTween;
};

TimeTweenState& State() {
    return Engine::Runtime::Current().Get<TimeTweenState>();
}

} // namespace

void TimeManager::SetTime(float timeScale) {
    State().timeTween.Cancel();
    Engine::Runtime::Current().GetTime().SetTimeScale(timeScale);
}

void TimeManager::SetTime(float timeScale, float duration, const Vond::Utility::EasingCurve& ease) {
    TimeTweenState& state = State();
    state.timeTween.Cancel();
    Engine::Runtime& runtime = Engine::Runtime::Current();
    Engine::Time& time = runtime.GetTime();
    if (duration <= 0.0f) {
        time.SetTimeScale(timeScale);
        return;
    }
    const float from = time.TimeScale();
    const double start = time.UnscaledTimeD();
    // Real time, read from the unscaled clock each frame: the tween that pauses
    // the game must not stop itself.
    state.timeTween =
        runtime.Get<Engine::Timers>().EveryFrame([&time, &state, from, timeScale, duration, start, ease] {
            float t = static_cast<float>((time.UnscaledTimeD() - start) / static_cast<double>(duration));
            if (t >= 1.0f) {
                time.SetTimeScale(timeScale);
                state.timeTween.Cancel();
                return;
            }
            time.SetTimeScale(from + (timeScale - from) * ease(t));
        });
}

bool TimeManager::IsTweening() {
    return State().timeTween.Active();
}
