/*
 * Sorts warning and error lines from any thread into declared and undeclared ones, and turns the
 * undeclared into gtest failures. Write offers a line to the registered ExpectLogs and stores it
 * if none takes it; Report empties that store at the start and end of a test. One mutex guards the
 * declarations, the stored lines and the dropped count.
 */
#include "tests/support/main/LogWatch.hpp"

#include "tests/support/main/ExpectLog.hpp"

#include <algorithm>

namespace TestSupport {
namespace {

// Lines kept for the report of one test; a test that floods the log fails on the first ones.
constexpr std::size_t kKept = 10;

} // namespace

LogWatch& LogWatch::Instance() {
    static LogWatch* watch = new LogWatch; // never freed: a thread that logs at exit still finds it
    return *watch;
}

LogWatch::LogWatch() {
    // Room for 16 declarations up front, so Add allocates nothing until more are alive at once.
    expected.reserve(16);
    unexpected.reserve(kKept);
}

const char* LogWatch::LevelName(Engine::LogLevel level) {
    switch (level) {
    case Engine::LogLevel::Info:
        return "[info]";
    case Engine::LogLevel::Warning:
        return "[warning]";
    case Engine::LogLevel::Error:
        return "[error]";
    }
    return "";
}

void LogWatch::Add(ExpectLog* line) {
    std::lock_guard lock(mutex);
    expected.push_back(line);
}

void LogWatch::Remove(ExpectLog* line) {
    std::lock_guard lock(mutex);
    expected.erase(std::remove(expected.begin(), expected.end(), line), expected.end());
}

void LogWatch::Write(Engine::LogLevel level, std::string_view text) {
    if (level == Engine::LogLevel::Info) {
        return;
    }
    std::lock_guard lock(mutex);
    bool declared = false;
    for (ExpectLog* line : expected) {
        // Take stands first so that it runs even after a match: overlapping declarations each
        // count the line.
        declared = line->Take(level, text) || declared;
    }
    if (declared) {
        return;
    }
    if (unexpected.size() < kKept) {
        unexpected.push_back(std::string(LevelName(level)) + " " + std::string(text));
    } else {
        ++dropped;
    }
}

void LogWatch::Report(const char* when) {
    std::vector<std::string> lines;
    std::size_t more = 0;
    {
        std::lock_guard lock(mutex);
        // Taken out under the lock but reported after it: a failure that logged a line would come
        // back into Write and block on this mutex.
        lines.swap(unexpected);
        // The swap left a vector without capacity.
        unexpected.reserve(kKept);
        more = dropped;
        dropped = 0;
    }
    for (const std::string& line : lines) {
        ADD_FAILURE() << "log line " << when << " that the test does not declare:\n  " << line
                      << "\nA test that provokes it on purpose declares it for its scope:\n"
                      << "  TestSupport::ExpectLog expect(Engine::LogLevel::..., \"text or part of it\");";
    }
    if (more > 0) {
        ADD_FAILURE() << "and " << more << " more warning or error lines";
    }
}

void LogWatch::OnTestStart(const ::testing::TestInfo&) {
    Report("written before this test started (suite set-up or the test before)");
}

void LogWatch::OnTestEnd(const ::testing::TestInfo&) {
    Report("written during this test");
}

} // namespace TestSupport
