// The bus's hot path and the frame loop's per-behaviour cost.

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "game/frame/events/EventManager.hpp"

#include <benchmark/benchmark.h>

using Vond::EventTypes;

using namespace Vond::Managers::Events;

namespace {

// Keeps a running total, so the listener calls have a result the benchmark can observe.
struct Sink {
    int hits = 0;
    void Hit(const IntArgs* a) { hits += a ? a->Value : 0; }
};

// Each iteration builds one IntArgs and raises it once, adding 1 to all eight sinks.
void BM_RaiseWithEightListeners(benchmark::State& state) {
    EventManager bus;
    bus.Initialize();
    Sink sinks[8];
    for (auto& s : sinks) {
        bus.Register(EventTypes::ScoreCheck, Listener::Of<&Sink::Hit>(&s));
    }
    for (auto _ : state) {
        IntArgs args(1);
        bus.InvokeEvent(EventTypes::ScoreCheck, &args);
    }
    benchmark::DoNotOptimize(sinks[7].hits);
}
BENCHMARK(BM_RaiseWithEightListeners);

// Does nothing in Update, leaving the frame loop's own cost to be timed.
struct Empty : Engine::Behaviour {
    void Update() override {}
};

void BM_FrameOfEmptyBehaviours(benchmark::State& state) {
    Engine::Runtime runtime;
    for (int i = 0; i < state.range(0); ++i) {
        runtime.CreateObject("b").AddComponent<Empty>();
    }
    // One untimed step keeps first-frame work out of the figures.
    runtime.Step(1.0 / 60.0);
    for (auto _ : state) {
        runtime.Step(1.0 / 60.0);
    }
}
// 1000 objects with one behaviour each: 1 ms per iteration means about 1 µs per behaviour.
BENCHMARK(BM_FrameOfEmptyBehaviours)->Arg(1000);

} // namespace
