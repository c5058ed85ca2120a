/*
 * Wraps the current engine instance's timer service, looked up afresh on each call, so no timer
 * object is kept here. Each function hands over its callback and returns the subscription it gets.
 */
#include "game/frame/utility/TimerUtils.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/timer/Timers.hpp"

namespace Vond::Utility {

namespace {
Engine::Timers& Clock() {
    return Engine::Runtime::Current().Get<Engine::Timers>();
}
} // namespace

Engine::Subscription TimerUtils::Delay(float second, Engine::Callback<void()> action) {
    // The callback is moved on, since this function has no further use for it.
    return Clock().After(second, std::move(action));
}

Engine::Subscription TimerUtils::Interval(float second, Engine::Callback<void()> action) {
    return Clock().Every(second, std::move(action));
}

Engine::Subscription TimerUtils::Delay(float second, Engine::Callback<void()> action, Engine::Object& obj) {
    return Clock().After(second, std::move(action)).EndWith(obj);
}

Engine::Subscription TimerUtils::Interval(float second, Engine::Callback<void()> action,
                                          Engine::Object& obj) {
    return Clock().Every(second, std::move(action)).EndWith(obj);
}

} // namespace Vond::Utility
