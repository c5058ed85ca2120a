#pragma once
// Plays whole matches in a row with the autopilot on a booted game (the
// manager scene up and a level on its way): it steps frames on the platform,
// restarts the level through the game's own restart path after each match, and
// hands each finished match's record to the caller. A match that passes the
// safety cap of game time is ended and reported without a winner, and a level
// that never starts ends the run, so a broken build cannot hang a CI job.

#include "game/devtools/Autopilot.hpp"
#include "game/devtools/MatchRecord.hpp"
#include "game/devtools/MatchStats.hpp"

#include <cstdint>
#include <functional>
#include <string>

namespace Engine {
class Platform;
class Runtime;
} // namespace Engine

namespace Vond::DevTools {

struct AutoplaySettings {
    int matches = 1;
    float skill = 0.7f;
    std::uint32_t seed = 1;
    double matchCapSeconds = 30.0 * 60.0; // game s a match may last before it is ended
    double startTimeoutSeconds = 60.0;    // real s from a (re)load until LevelStart
    double restartDelaySeconds = 1.0;     // real s after a match ends before the record is final
};

class AutoplayRunner {
public:
    AutoplayRunner(Engine::Runtime& runtime, AutoplaySettings settings);

    // Runs frames until `settings.matches` matches are over, calling `onMatch`
    // once per match, in order, and `afterFrame` (when set) after every frame.
    // False when the run had to stop (see Error()).
    bool Run(Engine::Platform& platform, const std::function<void(const MatchRecord&)>& onMatch,
             const std::function<void()>& afterFrame = {});
    // Why Run returned false; empty otherwise.
    const std::string& Error() const { return error; }

    const MatchStats& Stats() const { return stats; }
    const Autopilot& Pilot() const { return pilot; }
    int MatchesDone() const { return done; }
    int MatchesCapped() const { return capped; }

private:
    static constexpr int kTapsBeforeButton = 3; // unanswered start taps before the start control is pressed

    bool PressStartButton();

    Engine::Runtime& runtime;
    AutoplaySettings settings;
    MatchStats stats;
    Autopilot pilot;
    std::string error;
    int done = 0;
    int capped = 0;
    bool warnedStartButton = false;
};

} // namespace Vond::DevTools
