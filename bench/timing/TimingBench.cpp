// Cost of one frame of the timing systems with many live timers, routines and
// tweens, and how many heap allocations a steady-state frame makes (counter
// "allocs/frame"; the aim is 0).

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/routine/Routines.hpp"
#include "engine/timer/Timers.hpp"
#include "engine/tween/Tweens.hpp"
#include "tests/support/alloc/AllocationCounter.hpp"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

using namespace Engine;

constexpr double kFrame = 1.0 / 60.0;

struct Owner : Behaviour {};

// Runs frames in the benchmark loop and reports allocations per frame.
void RunFrames(benchmark::State& state, Runtime& rt) {
    for (int i = 0; i < 10; ++i) {
        rt.Step(kFrame); // warm up: first-frame work and storage growth
    }
    long before = TestSupport::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        rt.Step(kFrame);
        ++frames;
    }
    state.counters["allocs/frame"] = static_cast<double>(TestSupport::AllocationCount() - before) /
                                     static_cast<double>(frames ? frames : 1);
    state.SetItemsProcessed(frames * state.range(0));
}

void Timers_RepeatingAndEveryFrame(benchmark::State& state) {
    Runtime rt;
    Owner& owner = rt.CreateObject("owner").AddComponent<Owner>();
    Timers& timers = rt.Get<Timers>();
    std::vector<Subscription> subs;
    long ticks = 0;
    for (int i = 0; i < state.range(0); ++i) {
        if (i % 2) {
            subs.push_back(
                timers.Every(0.05f + 0.001f * static_cast<float>(i % 50), [&] { ++ticks; }).EndWith(owner));
        } else {
            subs.push_back(timers.EveryFrame([&] { ++ticks; }).EndWith(owner));
        }
    }
    RunFrames(state, rt);
    benchmark::DoNotOptimize(ticks);
}
BENCHMARK(Timers_RepeatingAndEveryFrame)->Arg(100)->Arg(1000);

Routine Loop(long& ticks) {
    for (;;) {
        co_await WaitSeconds(0.05f);
        ++ticks;
        co_await NextFrame();
    }
}

void Routines_Waiting(benchmark::State& state) {
    Runtime rt;
    Owner& owner = rt.CreateObject("owner").AddComponent<Owner>();
    Routines& routines = rt.Get<Routines>();
    long ticks = 0;
    for (int i = 0; i < state.range(0); ++i) {
        routines.Start(owner, Loop(ticks));
    }
    RunFrames(state, rt);
    benchmark::DoNotOptimize(ticks);
}
BENCHMARK(Routines_Waiting)->Arg(100)->Arg(1000);

void Tweens_Moving(benchmark::State& state) {
    Runtime rt;
    float sink = 0.0f;
    for (int i = 0; i < state.range(0); ++i) {
        Object& o = rt.CreateObject("o");
        // Long enough never to finish inside the run.
        Tweens::Move(o, {1, 2, 3}, 1e6f).SetEase(Ease::InOutSine).OnUpdate([&sink] { sink += 1.0f; });
        if (i % 4 == 0) {
            Tweens::Jump(o, {3, 0, 1}, 1.0f, 2, 1e6f).SetUpdate(TweenUpdate::FixedStep);
        }
    }
    RunFrames(state, rt);
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(Tweens_Moving)->Arg(100)->Arg(1000);

// Churn: every frame a short tween ends and a new one starts, so slots are reused.
void Tweens_Churn(benchmark::State& state) {
    Runtime rt;
    std::vector<Object*> objects;
    for (int i = 0; i < state.range(0); ++i) {
        objects.push_back(&rt.CreateObject("o"));
        Tweens::Scale(*objects.back(), 2.0f, 1e6f);
    }
    Object& pulse = rt.CreateObject("pulse");
    std::function<void()> again;
    again = [&] { Tweens::Scale(pulse, 1.5f, 0.0f).OnComplete(again); };
    again();
    RunFrames(state, rt);
}
BENCHMARK(Tweens_Churn)->Arg(100);

} // namespace
