#pragma once
// Plays whole matches in a row with the autopilot on a booted game (the
// manager scene up, and a level on its way or the main menu showing): it steps
// frames on the platform and hands each finished match's record to the caller.
// Between matches the autopilot taps the end panel's buttons like a player;
// the runner itself touches nothing in the game. A match that passes the
// safety cap of game time, a level that does not start, an error line in the
// log or (when asked) a broken invariant ends the run with an error, so a broken build can neither hang a CI
// job nor pass as played.

#include "engine/core/Log.hpp"
#include "game/devtools/Autopilot.hpp"
#include "game/devtools/InvariantCheck.hpp"
#include "game/devtools/MatchRecord.hpp"
#include "game/devtools/MatchStats.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Platform;
class Runtime;
} // namespace Engine

namespace Vond::DevTools {

struct AutoplaySettings {
    int Matches = 1;
    float Skill = 0.7f;
    std::uint32_t Seed = 1;
    double MatchCapSeconds = 30.0 * 60.0; // game s a match may last before it is ended
    double StartTimeoutSeconds = 60.0;    // real s from a (re)load until LevelStart
    double RestartDelaySeconds = 1.0;     // real s after a match ends before the record is final
    long long FrameLimit = 0;             // stop after this many frames (0: no limit), e.g. for a screenshot
    bool Sessions = false; // the autopilot goes home after each match (Autopilot::PlaySessions)
    bool Rewarded = false; // and presses the rewarded advert after a win
    bool Shop = false;     // and buys the cheapest affordable upgrade after a win, before the record
    // When set, a finished match's record is handed over only once this holds
    // (after RestartDelaySeconds), e.g. once a session is back at the main menu
    // with its coins paid; it must within StartTimeoutSeconds.
    std::function<bool()> Settled;
    bool CheckInvariants = false; // stop at the first broken InvariantCheck
};

class AutoplayRunner {
public:
    AutoplayRunner(Engine::Runtime& runtime, AutoplaySettings settings);

    // Runs frames until `settings.Matches` matches are over (or the frame
    // limit is reached), calling `onMatch` once per match, in order, and
    // `afterFrame` (when set) after every frame. False when the run had to
    // stop (see Error()); a capped match is handed to `onMatch` first.
    bool Run(Engine::Platform& platform, const std::function<void(const MatchRecord&)>& onMatch,
             const std::function<void()>& afterFrame = {});
    // Why Run returned false; empty otherwise.
    const std::string& Error() const { return error; }

    const MatchStats& Stats() const { return stats; }
    const Autopilot& Pilot() const { return pilot; }
    int MatchesDone() const { return done; }
    int MatchesCapped() const { return capped; }
    bool FrameLimitReached() const { return frameLimitReached; }

private:
    // Keeps the first error line written while the runner lives.
    class ErrorWatch : public Engine::LogSink {
    public:
        ErrorWatch() { Engine::Log::AddSink(this); }
        ~ErrorWatch() override { Engine::Log::RemoveSink(this); }
        ErrorWatch(const ErrorWatch&) = delete;
        ErrorWatch& operator=(const ErrorWatch&) = delete;
        void Write(Engine::LogLevel level, std::string_view text) override;
        bool Seen() const { return seen; }
        const std::string& First() const { return first; }

    private:
        std::mutex mutex;
        bool seen = false;
        std::string first;
    };

    Engine::Runtime& runtime;
    ErrorWatch errors;
    AutoplaySettings settings;
    MatchStats stats;
    Autopilot pilot;
    std::unique_ptr<InvariantCheck> invariants; // with settings.CheckInvariants
    std::string error;
    int done = 0;
    int capped = 0;
    bool frameLimitReached = false;
};

} // namespace Vond::DevTools
