#pragma once
// The test-wide log rule: every warning or error line written while a test
// runs fails that test, unless an ExpectLog alive at that moment declares it.
// Lines are gathered as they come (from any thread) and reported when the
// test ends; lines written between tests fail the next test to start.
// Information lines are let through at once, and a declared line is matched
// without allocating, so the allocation tests can keep the watch on.

#include "engine/core/Log.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace TestSupport {

class ExpectLog;

class LogWatch : public ::testing::EmptyTestEventListener, public Engine::LogSink {
public:
    // The one watch of the process; the test main adds it to the log and to gtest.
    static LogWatch& Instance();
    static const char* LevelName(Engine::LogLevel level);

    void Add(ExpectLog* expected);
    void Remove(ExpectLog* expected);

    void Write(Engine::LogLevel level, std::string_view text) override;
    void OnTestStart(const ::testing::TestInfo& test) override;
    void OnTestEnd(const ::testing::TestInfo& test) override;

private:
    LogWatch();
    // Fails the current test with the lines gathered so far, and forgets them.
    void Report(const char* when);

    std::mutex mutex;
    std::vector<ExpectLog*> expected;
    std::vector<std::string> unexpected;
    std::size_t dropped = 0; // lines past the ones kept, so a flood reports its size only
};

} // namespace TestSupport
