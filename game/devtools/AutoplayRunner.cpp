#include "game/devtools/AutoplayRunner.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/platform/Platform.hpp"
#include "game/frame/events/EventRunner.hpp"
#include "game/frame/hub/MainManager.hpp"
#include "game/match/GameStartController.hpp"

#include <string>

namespace Vond::DevTools {

AutoplayRunner::AutoplayRunner(Engine::Runtime& runtime, AutoplaySettings settings)
    : runtime(runtime), settings(settings), stats(runtime), pilot(runtime, settings.skill, settings.seed) {}

bool AutoplayRunner::PressStartButton() {
    // The hub's touch control may take no touches yet; then the start screen's
    // own control is what a tap would have pressed.
    Managers::MainManager* hub = Managers::MainManager::Instance();
    Vond::Dunewave::GameStartController* start = hub ? hub->gameStartController.Get() : nullptr;
    if (!start || start->StartGame) {
        return false;
    }
    if (!warnedStartButton) {
        Engine::Log::Warning(
            "autoplay: no touch control starts the level; pressing the start screen's control");
        warnedStartButton = true;
    }
    start->StartClick();
    return true;
}

bool AutoplayRunner::Run(Engine::Platform& platform, const std::function<void(const MatchRecord&)>& onMatch,
                         const std::function<void()>& afterFrame) {
    const Engine::Time& time = runtime.GetTime();
    double waitingSince = time.UnscaledTimeD(); // a level is on its way and has not started
    bool waitingForStart = true;
    double endedAt = -1.0;
    int startedBefore = stats.MatchesStarted();
    int tapsBefore = pilot.StartTaps();
    stats.SetNextIndex(done);

    while (done < settings.matches) {
        if (!platform.PumpEvents(runtime)) {
            error = "the platform closed the game after " + std::to_string(done) + " matches";
            return false;
        }
        pilot.BeforeFrame();
        runtime.Step(platform.Suspended() ? 0.0 : platform.FrameSeconds(runtime));
        platform.Present(runtime);
        stats.AfterFrame();
        if (afterFrame) {
            afterFrame();
        }
        const double now = time.UnscaledTimeD();

        if (waitingForStart) {
            if (stats.MatchesStarted() > startedBefore) {
                waitingForStart = false;
            } else if (pilot.StartTaps() - tapsBefore >= kTapsBeforeButton && PressStartButton()) {
                continue;
            } else if (now - waitingSince > settings.startTimeoutSeconds) {
                error = "match " + std::to_string(done) + " did not start within " +
                        std::to_string(static_cast<int>(settings.startTimeoutSeconds)) +
                        " s of the level loading";
                return false;
            }
            continue;
        }
        if (stats.InMatch() && stats.MatchSeconds() > settings.matchCapSeconds) {
            Engine::Log::Warning("autoplay: match " + std::to_string(done) + " passed " +
                                 std::to_string(static_cast<int>(settings.matchCapSeconds)) +
                                 " game seconds at " + std::to_string(stats.Current().playerScore) + "-" +
                                 std::to_string(stats.Current().enemyScore) + "; ended without a winner");
            stats.Abandon();
            ++capped;
        }
        if (!stats.Ended()) {
            continue;
        }
        if (endedAt < 0.0) {
            endedAt = now;
        }
        // Let the level's end play out, so a late second end is still counted.
        if (now - endedAt < settings.restartDelaySeconds) {
            continue;
        }
        onMatch(stats.Current());
        ++done;
        endedAt = -1.0;
        if (done < settings.matches) {
            startedBefore = stats.MatchesStarted();
            tapsBefore = pilot.StartTaps();
            waitingForStart = true;
            waitingSince = now;
            Managers::Events::EventRunner::LevelRestart();
        }
    }
    return true;
}

} // namespace Vond::DevTools
