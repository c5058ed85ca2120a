// Start-up cost of the procedural sounds: all 33 clips, and each family alone.

#include "content/audio/GameSounds.hpp"
#include "content/audio/detail/Generators.hpp"

#include <benchmark/benchmark.h>

namespace gen = Vond::Content::Audio::detail;

// Times sound generation as a whole and by family, so that a change in the total can be traced to
// one family. Each benchmark calls the generators again on every iteration and hands the results
// to DoNotOptimize, which keeps the compiler from dropping work whose output is never used. The
// benchmark functions keep nothing between them, so they can run in any order or alone.
static void AllSounds(benchmark::State& state) {
    for (auto _ : state) {
        auto sounds = Vond::Content::GameSounds::Generate();
        benchmark::DoNotOptimize(sounds);
    }
}
BENCHMARK(AllSounds)->Unit(benchmark::kMillisecond);

static void BallHits(benchmark::State& state) {
    for (auto _ : state) {
        for (int i = 0; i < gen::kBallHitCount; ++i) {
            benchmark::DoNotOptimize(gen::BallHit(i));
        }
    }
}
BENCHMARK(BallHits)->Unit(benchmark::kMillisecond);

static void VoiceCalls(benchmark::State& state) {
    for (auto _ : state) {
        for (int i = 0; i < gen::kVoiceCallCount; ++i) {
            benchmark::DoNotOptimize(gen::VoiceCall(i));
        }
    }
}
BENCHMARK(VoiceCalls)->Unit(benchmark::kMillisecond);

static void MusicLoops(benchmark::State& state) {
    for (auto _ : state) {
        // The bound is inclusive: index 0 is the menu music and the match loops follow from 1, so
        // kMatchLoopCount + 1 loops are made.
        for (int i = 0; i <= gen::kMatchLoopCount; ++i) {
            benchmark::DoNotOptimize(gen::MusicLoop(i));
        }
    }
}
BENCHMARK(MusicLoops)->Unit(benchmark::kMillisecond);

static void WhistlesAndCues(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(gen::Whistle(gen::WhistleKind::Long));
        benchmark::DoNotOptimize(gen::Whistle(gen::WhistleKind::Short));
        benchmark::DoNotOptimize(gen::Whistle(gen::WhistleKind::Finish));
        benchmark::DoNotOptimize(gen::Click());
        benchmark::DoNotOptimize(gen::Buy());
        benchmark::DoNotOptimize(gen::ChestOpen());
        benchmark::DoNotOptimize(gen::Collect());
    }
}
BENCHMARK(WhistlesAndCues)->Unit(benchmark::kMillisecond);
