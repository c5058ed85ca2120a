/*
 * Records in the routine's shared state what a suspended coroutine waits for: the innermost
 * handle, the kind of wait, the current tick and a deadline or test. Nothing is resumed here.
 */
#include "engine/routine/RoutineWait.hpp"

#include "engine/core/Runtime.hpp"

#include <cmath>

namespace Engine {
namespace {
double NonNegative(float seconds) {
    // Negative, NaN and infinite durations all become 0.
    return seconds > 0.0f && std::isfinite(seconds) ? seconds : 0.0;
}
} // namespace

void RoutineWait::Arm(detail::RoutineState& state, std::coroutine_handle<> h) const noexcept {
    const Time& time = state.runtime->GetTime();
    state.leaf = h;
    state.wait = kind;
    // The tick must come from the counter that matches the wait, physics steps or frames.
    state.tick = kind == detail::RoutineWaitKind::FixedStep ? time.FixedStepCount() : time.FrameCount();
    if (kind == detail::RoutineWaitKind::GameSeconds) {
        // An absolute deadline: 0.5 s asked for at game time 10 gives 10.5.
        state.until = time.GameTimeD() + seconds;
    } else if (kind == detail::RoutineWaitKind::RealSeconds) {
        state.until = time.UnscaledTimeD() + seconds;
    }
}

RoutineWait WaitSeconds(float seconds) {
    return {detail::RoutineWaitKind::GameSeconds, NonNegative(seconds)};
}
RoutineWait WaitRealSeconds(float seconds) {
    return {detail::RoutineWaitKind::RealSeconds, NonNegative(seconds)};
}
RoutineWait NextFrame() {
    return {detail::RoutineWaitKind::NextFrame, 0.0};
}
RoutineWait NextFixedStep() {
    return {detail::RoutineWaitKind::FixedStep, 0.0};
}

namespace detail {
void ArmUntil(RoutineState& state, std::coroutine_handle<> h, bool (*test)(void*), void* object) noexcept {
    state.leaf = h;
    state.wait = RoutineWaitKind::Until;
    state.tick = state.runtime->GetTime().FrameCount();
    state.test = test;
    // Points at the awaiter inside the suspended coroutine's frame, so it is valid only while that
    // frame exists.
    state.testObject = object;
}
} // namespace detail

} // namespace Engine
