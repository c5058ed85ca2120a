// Each case writes log lines the way a faulty or a careful test would; the
// watch decides whether it passes. Run one at a time by tests/support/watch.

#include "engine/core/Log.hpp"
#include "tests/support/main/ExpectLog.hpp"
#include "tests/support/main/RunningInCi.hpp"

#include <gtest/gtest.h>

#include <thread>

using Engine::Log;
using Engine::LogLevel;
using TestSupport::ExpectLog;

TEST(Probe, UndeclaredError) {
    Log::Error("the sand ran out");
}

TEST(Probe, UndeclaredWarning) {
    Log::Warning("the net sags");
}

TEST(Probe, InformationPasses) {
    Log::Info("a match starts");
}

TEST(Probe, DeclaredErrorPasses) {
    ExpectLog expect(LogLevel::Error, "sand ran");
    Log::Error("the sand ran out");
    Log::Error("the sand ran out again");
}

TEST(Probe, DeclaredWarningDoesNotCoverAnError) {
    ExpectLog expect(LogLevel::Warning, "sand");
    Log::Warning("the sand is hot");
    Log::Error("the sand ran out");
}

TEST(Probe, DeclaredLineThatNeverComes) {
    ExpectLog expect(LogLevel::Error, "the sand ran out");
}

TEST(Probe, LineAfterTheDeclarationsScope) {
    {
        ExpectLog expect(LogLevel::Error, "the sand ran out");
        Log::Error("the sand ran out");
    }
    Log::Error("the sand ran out");
}

TEST(Probe, ErrorFromAnotherThread) {
    std::thread([] { Log::Error("the mixer thread stalled"); }).join();
}

TEST(Probe, MissingFacility) {
    SKIP_OR_FAIL_IN_CI("no off-screen GL here: " << 42);
}
