// How often the player loses sight of the ball: over seeded autoplay matches
// per tier, the share of frames of play (a shot in flight) in which the ball's
// centre is off the main camera's picture or hidden behind an athlete or the
// net. The aim is under 1 % in the default camera mode. Run it from a release
// build: `build/release/bench/camera_bench`.

#include "content/models/Court.hpp"
#include "content/scenes/GameScenes.hpp"
#include "content/scenes/LevelScenes.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/platform/headless/HeadlessPlatform.hpp"
#include "engine/store/PrefsStore.hpp"
#include "game/devtools/AutoplayRunner.hpp"
#include "game/devtools/CameraViewCounter.hpp"
#include "game/frame/prefs/SavedKeys.hpp"
#include "game/match/camera/CameraModeSetting.hpp"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <string>

namespace {

using Vond::Content::CourtSize;
using Vond::DevTools::AutoplayRunner;
using Vond::DevTools::AutoplaySettings;
using Vond::DevTools::CameraViewCounter;
using Vond::DevTools::CameraViewCounts;

// Information lines would bury the table; warnings and errors still reach stderr.
struct QuietLog {
    QuietLog() { Engine::Log::SetStderrLevel(Engine::LogLevel::Warning); }
    ~QuietLog() { Engine::Log::SetStderrLevel(Engine::LogLevel::Info); }
};

// CI's smoke run (scripts/bench-smoke.sh) sets DUNEWAVE_BENCH_SMOKE: one match
// where the measurement needs hundreds, to show each one still runs.
int Matches(int full, int smoke) {
    return std::getenv("DUNEWAVE_BENCH_SMOKE") ? smoke : full;
}

// The net as the court builds it: posts to posts, from the mesh's lower edge to the top band.
CameraViewCounter::Net CourtNet() {
    return {CourtSize::kPostX, CourtSize::kNetTop - CourtSize::kNetDepth, CourtSize::kNetTop};
}

// Empty `error` when every match was played.
CameraViewCounts PlayMatches(int tier, int matches, int cameraMode, std::string& error) {
    const std::uint32_t seed = 2000u + static_cast<std::uint32_t>(tier);
    Engine::Runtime runtime(seed);
    Engine::HeadlessPlatform platform;
    runtime.Get<Engine::PrefsStore>().SetInt(Vond::Managers::SavedKeys::kTournamentTier, tier);
    runtime.Get<Engine::PrefsStore>().SetInt(Vond::Managers::SavedKeys::kCameraMode, cameraMode);
    Vond::Content::RegisterGameScenes(runtime.Scenes());
    runtime.Scenes().LoadSceneNow("ManagerScene");
    Vond::Content::StartLevelSkippingMenu(runtime.Scenes());

    AutoplaySettings settings;
    settings.Matches = matches;
    settings.Seed = seed * 7919u + 3u;
    AutoplayRunner runner(runtime, settings);
    CameraViewCounter counter(runtime, CourtNet());
    if (!runner.Run(
            platform, [](const Vond::DevTools::MatchRecord&) {}, [&] { counter.AfterFrame(); })) {
        error = runner.Error();
    }
    return counter.Counts();
}

// Arguments: tier, matches, camera mode.
void BM_BallOutOfSight(benchmark::State& state) {
    QuietLog quiet;
    const int tier = static_cast<int>(state.range(0));
    const int matches = static_cast<int>(state.range(1));
    const int mode = static_cast<int>(state.range(2));
    for (auto _ : state) {
        std::string error;
        const CameraViewCounts counts = PlayMatches(tier, matches, mode, error);
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            break;
        }
        auto percent = [&](long n) {
            return counts.Frames ? 100.0 * static_cast<double>(n) / static_cast<double>(counts.Frames) : 0.0;
        };
        state.counters["play_frames"] = static_cast<double>(counts.Frames);
        state.counters["unseen_%"] = 100.0 * counts.UnseenShare();
        state.counters["outside_view_%"] = percent(counts.OutsideView);
        state.counters["behind_athlete_%"] = percent(counts.BehindAthlete);
        state.counters["behind_net_%"] = percent(counts.BehindNet);
        state.counters["at_athlete_%"] = percent(counts.AtAthlete);
    }
}
BENCHMARK(BM_BallOutOfSight)
    ->ArgsProduct({{0, 1, 2, 3}, {Matches(200, 1)}, {0}})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
// The other camera modes, which the player may pick: one tier each.
BENCHMARK(BM_BallOutOfSight)
    ->ArgsProduct({{1}, {Matches(200, 1)}, {1, 2, 3, 4, 5}})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

} // namespace
