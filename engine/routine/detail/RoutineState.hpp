#pragma once
// What a started routine is waiting for. One lives in the promise of each routine
// started with Routines::Start; nested routines share their root's.

#include <coroutine>
#include <cstdint>

namespace Engine {
class Runtime;
}

namespace Engine::detail {

enum class RoutineWaitKind : std::uint8_t {
    None,        // running, or not started
    GameSeconds, // until `until` on the game clock
    RealSeconds, // until `until` on the unscaled clock
    NextFrame,
    Until,     // until test(testObject) is true
    FixedStep, // the next physics step
};

struct RoutineState {
    std::coroutine_handle<> leaf; // the innermost routine, the one to resume
    Runtime* runtime = nullptr;
    double until = 0;       // seconds
    std::uint64_t tick = 0; // frame count (physics step count for FixedStep) when it suspended
    bool (*test)(void*) = nullptr;
    void* testObject = nullptr; // the waiting awaiter, alive in the suspended frame
    RoutineWaitKind wait = RoutineWaitKind::None;
    bool finished = false;
    bool failed = false;
};

} // namespace Engine::detail
