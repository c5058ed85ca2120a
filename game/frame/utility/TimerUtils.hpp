#pragma once
// Shortcuts for the engine's reactive timers on game time. The returned
// subscription owns the timer: keep it, Detach() it, or the timer stops.

#include "engine/core/Callback.hpp"
#include "engine/timer/Subscription.hpp"

namespace Engine {
class Object;
}

namespace Vond::Utility {

class TimerUtils {
public:
    // Calls `action` once after `second` seconds.
    static Engine::Subscription Delay(float second, Engine::Callback<void()> action);
    // Calls `action` every `second` seconds.
    static Engine::Subscription Interval(float second, Engine::Callback<void()> action);
    // The same, ending early when the scene object `obj` is destroyed.
    static Engine::Subscription Delay(float second, Engine::Callback<void()> action, Engine::Object& obj);
    static Engine::Subscription Interval(float second, Engine::Callback<void()> action, Engine::Object& obj);
};

} // namespace Vond::Utility
