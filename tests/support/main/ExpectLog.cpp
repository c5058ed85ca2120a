/*
 * Registers a declaration with the log watch for its lifetime and counts the matching lines the
 * watch offers it; a count of zero at the end becomes a test failure at the declaring line.
 */
#include "tests/support/main/ExpectLog.hpp"

#include "tests/support/main/LogWatch.hpp"

#include <gtest/gtest.h>

namespace TestSupport {

ExpectLog::ExpectLog(Engine::LogLevel level, std::string fragment, std::source_location where)
    : level(level), fragment(std::move(fragment)), where(where) {
    // Comes after the members are set, as another thread's line may reach Take at once.
    LogWatch::Instance().Add(this);
}

ExpectLog::~ExpectLog() {
    // Removal takes the watch's lock, so no Take is still running afterwards and the count is
    // final.
    LogWatch::Instance().Remove(this);
    // A test that stopped early or skipped may not have reached the line.
    if (seen.load() == 0 && !::testing::Test::HasFatalFailure() && !::testing::Test::IsSkipped()) {
        ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
            << "expected a " << LogWatch::LevelName(level) << " log line containing \"" << fragment
            << "\", and none was logged";
    }
}

bool ExpectLog::Take(Engine::LogLevel lineLevel, std::string_view text) {
    if (lineLevel != level || text.find(fragment) == std::string_view::npos) {
        return false;
    }
    seen.fetch_add(1);
    return true;
}

} // namespace TestSupport
