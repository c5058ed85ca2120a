// Whole headless matches played by the autopilot: how many times faster than
// real time one runs on one core (counter "speedup", the aim is >= 5,000), and
// how many heap allocations a frame of a warm match makes (the aim is 0). The
// play-quality measurement over many seeded matches per tier is here too
// (BM_PlayQuality, filtered out of quick runs by its name). A run that cannot
// play its matches (one capped, a level that does not start, an error line)
// stops its benchmark with an error instead of handing in a figure.

#include "content/scenes/BootedGame.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "game/devtools/AutoplayRunner.hpp"
#include "game/devtools/MatchStats.hpp"
#include "tests/support/alloc/AllocationCounter.hpp"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

using Vond::DevTools::AutoplayRunner;
using Vond::DevTools::AutoplaySettings;
using Vond::DevTools::MatchRecord;

// Information lines would bury the table; warnings and errors still reach stderr.
struct QuietLog {
    QuietLog() { Engine::Log::SetStderrLevel(Engine::LogLevel::Warning); }
    ~QuietLog() { Engine::Log::SetStderrLevel(Engine::LogLevel::Info); }
};

// CI's smoke run (scripts/bench-smoke.sh) sets DUNEWAVE_BENCH_SMOKE: a few
// matches where a measurement needs thousands, to show each one still runs.
int Matches(int full, int smoke) {
    return std::getenv("DUNEWAVE_BENCH_SMOKE") ? smoke : full;
}

using Vond::Content::BootedGame;

AutoplaySettings Settings(int matches, std::uint32_t seed) {
    AutoplaySettings settings;
    settings.Matches = matches;
    settings.Seed = seed * 7919u + 3u;
    return settings;
}

// The thread's own CPU seconds: on a shared machine wall time also counts
// whatever else runs, and the figure wanted is what one core does.
double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// One seeded match per iteration, from boot to its end. "speedup" is game
// seconds played per CPU second spent inside the run, level load included;
// "speedup_in_play" counts only the frames between LevelStart and the end;
// "speedup_wall" is the first against wall time.
void BM_AutopilotMatch(benchmark::State& state) {
    QuietLog quiet;
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    double cpuSeconds = 0.0;
    double playSeconds = 0.0;
    std::uint32_t seed = 1;
    for (auto _ : state) {
        BootedGame game(seed, 1);
        AutoplayRunner runner(game.runtime, Settings(1, seed));
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = CpuSeconds();
        // The clock is read only when play starts or stops: reading the thread's
        // CPU time is a system call, too dear to make every frame.
        double mark = cpuStart;
        bool playing = false;
        const bool played = runner.Run(
            game.platform, [&](const MatchRecord& record) { gameSeconds += record.GameSeconds; },
            [&] {
                const bool now = runner.Stats().InMatch();
                if (now != playing) {
                    const double t = CpuSeconds();
                    if (playing) {
                        playSeconds += t - mark;
                    }
                    mark = t;
                    playing = now;
                }
            });
        if (!played) {
            state.SkipWithError(runner.Error().c_str());
            break;
        }
        if (playing) {
            playSeconds += CpuSeconds() - mark;
        }
        cpuSeconds += CpuSeconds() - cpuStart;
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++seed;
    }
    state.counters["game_s/match"] = gameSeconds / static_cast<double>(state.iterations());
    state.counters["speedup"] = cpuSeconds > 0.0 ? gameSeconds / cpuSeconds : 0.0;
    state.counters["speedup_wall"] = wallSeconds > 0.0 ? gameSeconds / wallSeconds : 0.0;
    state.counters["speedup_in_play"] = playSeconds > 0.0 ? gameSeconds / playSeconds : 0.0;
}
BENCHMARK(BM_AutopilotMatch)->Unit(benchmark::kMillisecond);

// Allocations in the frames of eleven matches, once a first one has warmed
// the pools, timers, tweens and lists. Frames with a raise that logs or builds
// records are counted like any other; the frame that ends a match (and saves
// the level counter) is not part of play.
void BM_WarmMatchAllocations(benchmark::State& state) {
    QuietLog quiet;
    for (auto _ : state) {
        BootedGame game(11u, 1);
        AutoplayRunner runner(game.runtime, Settings(12, 11u));
        long frames = 0;
        long counted = 0;
        long quietFrames = 0;
        long worst = 0;
        long last = TestSupport::AllocationCount();
        const bool played = runner.Run(
            game.platform, [](const MatchRecord&) {},
            [&] {
                const long now = TestSupport::AllocationCount();
                const long made = now - last;
                last = now;
                // Warm: from the second match on, while it is being played.
                if (runner.MatchesDone() >= 1 && runner.Stats().InMatch() &&
                    runner.Stats().MatchSeconds() > 2.0) {
                    ++frames;
                    counted += made;
                    quietFrames += made == 0 ? 1 : 0;
                    worst = std::max(worst, made);
                }
            });
        if (!played) {
            state.SkipWithError(runner.Error().c_str());
            break;
        }
        state.counters["frames"] = static_cast<double>(frames);
        state.counters["allocs/frame"] =
            frames ? static_cast<double>(counted) / static_cast<double>(frames) : 0.0;
        state.counters["frames_without_alloc_%"] =
            frames ? 100.0 * static_cast<double>(quietFrames) / static_cast<double>(frames) : 0.0;
        state.counters["worst_frame_allocs"] = static_cast<double>(worst);
    }
}
BENCHMARK(BM_WarmMatchAllocations)->Unit(benchmark::kMillisecond)->Iterations(1);

// Play quality at the default skill over seeded matches of one tier (2,000:
// enough to see a 1 % share of matches with a minute-long rally). The targets:
// at least 2 touches per rally each side, partner and enemies reaching at
// least 80 % of their runs, fewer matches won on each tier up, at most 1 % of
// matches holding a rally over 60 s, none over 120 s
// (that one is judged over 10,000 matches, scripts/play-quality.py), and no
// ball through the net.
constexpr int kLadderRound = 4; // wins from a ladder's first round to its final

void BM_PlayQuality(benchmark::State& state) {
    QuietLog quiet;
    const int tier = static_cast<int>(state.range(0));
    const int matches = static_cast<int>(state.range(1));
    for (auto _ : state) {
        long rallies = 0, touchesPlayer = 0, touchesEnemy = 0, wins = 0, partnerRuns = 0, partnerReached = 0,
             enemyRuns = 0, enemyReached = 0, dunksPlayer = 0, dunksEnemy = 0, servesOut = 0, serves = 0,
             over60 = 0, over120 = 0, over30 = 0, throughNet = 0;
        double longest = 0.0, gameSeconds = 0.0, capped = 0.0;
        // Four wins take a ladder from its first round through its final and up a tier, so the
        // matches are played four to a fresh game: every one of them is then at the asked tier.
        bool played = true;
        std::string error;
        for (int first = 0; first < matches && played; first += kLadderRound) {
            const auto seed = 1000u + static_cast<std::uint32_t>(tier * 100000 + first);
            BootedGame game(seed, tier);
            AutoplayRunner runner(game.runtime, Settings(std::min(kLadderRound, matches - first), seed));
            played = runner.Run(game.platform, [&](const MatchRecord& r) {
                rallies += r.Rallies;
                touchesPlayer += r.TouchesPlayer;
                touchesEnemy += r.TouchesEnemy;
                wins += r.Winner == Vond::DevTools::MatchWinner::Player ? 1 : 0;
                partnerRuns += r.PartnerRuns;
                partnerReached += r.PartnerReached;
                enemyRuns += r.EnemyRuns;
                enemyReached += r.EnemyReached;
                dunksPlayer += r.DunksPlayer;
                dunksEnemy += r.DunksEnemy;
                servesOut += r.ServesOut;
                serves += r.ServesPlayer;
                longest = std::max(longest, r.LongestRallySeconds);
                over60 += r.LongestRallySeconds > 60.0 ? 1 : 0;
                over120 += r.LongestRallySeconds > 120.0 ? 1 : 0;
                over30 += r.RalliesOver30Seconds;
                throughNet += r.ThroughNet;
                gameSeconds += r.GameSeconds;
            });
            capped += runner.MatchesCapped();
            if (!played) {
                error = runner.Error();
            }
        }
        if (!played) {
            state.SkipWithError(error.c_str());
            break;
        }
        auto ratio = [](long a, long b) { return b ? static_cast<double>(a) / static_cast<double>(b) : 0.0; };
        state.counters["touches/rally_player"] = ratio(touchesPlayer, rallies);
        state.counters["touches/rally_enemy"] = ratio(touchesEnemy, rallies);
        state.counters["partner_reach_%"] = 100.0 * ratio(partnerReached, partnerRuns);
        state.counters["enemy_reach_%"] = 100.0 * ratio(enemyReached, enemyRuns);
        state.counters["player_win_%"] = 100.0 * ratio(wins, matches);
        state.counters["longest_rally_s"] = longest;
        state.counters["matches_with_rally_over_60s_%"] = 100.0 * ratio(over60, matches);
        state.counters["matches_with_rally_over_120s"] = static_cast<double>(over120);
        state.counters["rallies_over_30s_per_1000"] = 1000.0 * ratio(over30, rallies);
        state.counters["through_net"] = static_cast<double>(throughNet);
        state.counters["dunks/match_player"] = ratio(dunksPlayer, matches);
        state.counters["dunks/match_enemy"] = ratio(dunksEnemy, matches);
        state.counters["serves_out_%"] = 100.0 * ratio(servesOut, serves);
        state.counters["game_s/match"] = gameSeconds / matches;
        state.counters["capped"] = capped;
    }
}
BENCHMARK(BM_PlayQuality)
    ->ArgsProduct({{0, 1, 2, 3}, {Matches(2000, 2)}})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

} // namespace
