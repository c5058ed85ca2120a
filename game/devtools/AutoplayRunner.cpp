/*
 * Drives a booted game frame by frame until the asked number of matches is done, and turns the
 * failures it detects into an error text and a false return. Each pass of the loop tests the stop
 * conditions, steps and presents one frame, lets the stats read it, and then acts by phase:
 * waiting for a start, in play, or ended and settling. The count of finished matches lives in the
 * object, so a second Run goes on from there instead of from zero.
 */
#include "game/devtools/AutoplayRunner.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/platform/Platform.hpp"

#include <string>

namespace Vond::DevTools {

// Shop has no effect unless Sessions is set too. The InvariantCheck constructor reaches through
// MainManager, so with CheckInvariants the hub must exist before the runner does.
AutoplayRunner::AutoplayRunner(Engine::Runtime& runtime, AutoplaySettings settings)
    : runtime(runtime), settings(settings), stats(runtime), pilot(runtime, settings.Skill, settings.Seed) {
    if (settings.Sessions) {
        pilot.PlaySessions(settings.Rewarded);
        if (settings.Shop) {
            pilot.ShopAfterWins();
        }
    }
    if (settings.CheckInvariants) {
        invariants = std::make_unique<InvariantCheck>(runtime);
    }
}

void AutoplayRunner::ErrorWatch::Write(Engine::LogLevel level, std::string_view text) {
    if (level != Engine::LogLevel::Error) {
        return;
    }
    // The lock lets only one of several threads logging errors at once fill the first slot; later
    // errors leave it unchanged.
    std::lock_guard<std::mutex> lock(mutex);
    if (!seen) {
        seen = true;
        first = text;
    }
}

bool AutoplayRunner::Run(Engine::Platform& platform, const std::function<void(const MatchRecord&)>& onMatch,
                         const std::function<void()>& afterFrame) {
    const Engine::Time& time = runtime.GetTime();
    double waitingSince = time.UnscaledTimeD(); // a level is on its way, or the menu is up
    bool waitingForStart = true;
    double endedAt = -1.0;
    // A start is recognised by this count rising, so a match counted before Run is not taken for a
    // new one.
    int startedBefore = stats.MatchesStarted();
    long long frames = 0;
    stats.SetNextIndex(done);

    while (done < settings.Matches) {
        if (errors.Seen()) {
            // Set-up or play went wrong somewhere: nothing after it counts as played.
            error = "an error was logged after " + std::to_string(done) + " matches: " + errors.First();
            return false;
        }
        if (invariants && !invariants->Broken().empty()) {
            error = "invariant broken " + invariants->Broken();
            return false;
        }
        // Tested before the frame is run: with a limit of 3 the fourth pass stops here. The result
        // is true even if fewer matches than asked are done, so callers tell the cases apart by
        // FrameLimitReached().
        if (settings.FrameLimit > 0 && frames >= settings.FrameLimit) {
            frameLimitReached = true;
            return true;
        }
        if (!platform.PumpEvents(runtime)) {
            error = "the platform closed the game after " + std::to_string(done) + " matches";
            return false;
        }
        pilot.BeforeFrame();
        runtime.Step(platform.Suspended() ? 0.0 : platform.FrameSeconds(runtime));
        platform.Present(runtime);
        ++frames;
        // Must follow the step and come before the tests below, which read the match state of the
        // frame just run.
        stats.AfterFrame();
        if (afterFrame) {
            afterFrame();
        }
        const double now = time.UnscaledTimeD();

        if (waitingForStart) {
            if (stats.MatchesStarted() > startedBefore) {
                waitingForStart = false;
            } else if (now - waitingSince > settings.StartTimeoutSeconds) {
                error = "match " + std::to_string(done) + " did not start within " +
                        std::to_string(static_cast<int>(settings.StartTimeoutSeconds)) + " s (" +
                        std::to_string(pilot.StartTaps()) + " start taps and " +
                        std::to_string(pilot.ButtonTaps()) + " button taps so far)";
                return false;
            }
            continue;
        }
        if (stats.InMatch() && stats.MatchSeconds() > settings.MatchCapSeconds) {
            error = "match " + std::to_string(done) + " passed " +
                    std::to_string(static_cast<int>(settings.MatchCapSeconds)) + " game seconds at " +
                    std::to_string(stats.Current().PlayerScore) + "-" +
                    std::to_string(stats.Current().EnemyScore) + " without a winner";
            // The error text is put together before done goes up, so it names the match by its
            // zero-based index.
            stats.Abandon();
            ++capped;
            onMatch(stats.Current());
            ++done;
            return false;
        }
        if (!stats.Ended()) {
            continue;
        }
        // Keeps the first frame that saw the end; -1 stands for no end seen yet.
        if (endedAt < 0.0) {
            endedAt = now;
        }
        // Let the level's end play out, so a late second end is still counted.
        if (now - endedAt < settings.RestartDelaySeconds) {
            continue;
        }
        // A session's line carries what its win bought, so the shopping ends first.
        if ((settings.Settled && !settings.Settled()) || pilot.Shopping()) {
            // With the default 1 s delay and 60 s timeout, a match that ended at 200 s fails if it
            // is still unsettled after 261 s.
            if (now - endedAt > settings.RestartDelaySeconds + settings.StartTimeoutSeconds) {
                error = "match " + std::to_string(done) + " did not settle within " +
                        std::to_string(static_cast<int>(settings.StartTimeoutSeconds)) + " s of its end (" +
                        std::to_string(pilot.ButtonTaps()) + " button taps so far)";
                return false;
            }
            continue;
        }
        onMatch(stats.Current());
        if (invariants) {
            invariants->AfterMatch(stats.Current());
        }
        ++done;
        // Without this reset the next match's end would be measured from this one's, and its delay
        // would be skipped.
        endedAt = -1.0;
        // The autopilot takes it from here: the end panel's button, then the start tap.
        startedBefore = stats.MatchesStarted();
        waitingForStart = true;
        waitingSince = now;
    }
    // The loop looks for a broken invariant only at its top, so one found after the last match is
    // caught here.
    if (invariants && !invariants->Broken().empty()) {
        error = "invariant broken " + invariants->Broken();
        return false;
    }
    return true;
}

} // namespace Vond::DevTools
