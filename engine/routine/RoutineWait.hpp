#pragma once
// What a routine can wait for. Every wait lasts at least until the next frame
// (NextFixedStep: the next physics step), so a loop of waits never spins in place.
// All but NextFixedStep resume in the frame phase, after behaviours' Update.

#include "engine/routine/detail/RoutineState.hpp"

#include <coroutine>
#include <utility>

namespace Engine {

class RoutineWait {
public:
    bool await_ready() const noexcept { return false; }
    template <typename P> void await_suspend(std::coroutine_handle<P> h) const noexcept {
        Arm(*h.promise().state, h);
    }
    void await_resume() const noexcept {}

private:
    friend RoutineWait WaitSeconds(float);
    friend RoutineWait WaitRealSeconds(float);
    friend RoutineWait NextFrame();
    friend RoutineWait NextFixedStep();
    RoutineWait(detail::RoutineWaitKind k, double s) : kind(k), seconds(s) {}
    void Arm(detail::RoutineState& state, std::coroutine_handle<> h) const noexcept;

    detail::RoutineWaitKind kind;
    double seconds;
};

// `seconds` of game time: slowed by the time scale, stopped while it is 0.
RoutineWait WaitSeconds(float seconds);
// `seconds` of real (unscaled) time.
RoutineWait WaitRealSeconds(float seconds);
RoutineWait NextFrame();
// Resumes inside the next physics step, after behaviours' FixedUpdate.
RoutineWait NextFixedStep();

namespace detail {
void ArmUntil(RoutineState& state, std::coroutine_handle<> h, bool (*test)(void*), void* object) noexcept;

template <typename F> class UntilAwaiter {
public:
    explicit UntilAwaiter(F f) : condition(std::move(f)) {}
    bool await_ready() const noexcept { return false; }
    template <typename P> void await_suspend(std::coroutine_handle<P> h) noexcept {
        ArmUntil(*h.promise().state, h, &Test, this);
    }
    void await_resume() const noexcept {}

private:
    static bool Test(void* self) { return static_cast<bool>(static_cast<UntilAwaiter*>(self)->condition()); }
    F condition;
};
} // namespace detail

// Checked once per frame, from the next frame on; resumes the first time it is true.
template <typename F> detail::UntilAwaiter<F> WaitUntil(F condition) {
    return detail::UntilAwaiter<F>(std::move(condition));
}

} // namespace Engine
