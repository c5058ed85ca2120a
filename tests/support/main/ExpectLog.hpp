#pragma once
// Declares that the running test provokes a warning or error log line on
// purpose: while this object lives, lines of that level containing `fragment`
// do not fail the test, and its end fails the test if no such line was logged,
// so a declaration cannot outlive the fault it was written for. One line:
//
//     TestSupport::ExpectLog expect(Engine::LogLevel::Error, "couldn't be loaded");

#include "engine/core/Log.hpp"

#include <atomic>
#include <source_location>
#include <string>
#include <string_view>

namespace TestSupport {

class ExpectLog {
public:
    ExpectLog(Engine::LogLevel level, std::string fragment,
              std::source_location where = std::source_location::current());
    ~ExpectLog();
    ExpectLog(const ExpectLog&) = delete;
    ExpectLog& operator=(const ExpectLog&) = delete;

    // True when the line is of this level and contains the fragment; counts it.
    // Called by the log watch under its lock, from any thread; allocates nothing.
    bool Take(Engine::LogLevel lineLevel, std::string_view text);
    int Seen() const { return seen.load(); }

private:
    Engine::LogLevel level;
    std::string fragment;
    std::source_location where;
    std::atomic<int> seen{0};
};

} // namespace TestSupport
