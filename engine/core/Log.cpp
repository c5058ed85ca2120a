/*
 * Sends each log line to stderr, if its level passes a threshold, and then to the registered
 * sinks. One process-wide state holds the sink list and the stderr settings, and its mutex guards
 * them. A capture is itself a sink: it joins the list on construction, leaves it on destruction,
 * and keeps its lines under a mutex of its own, because sinks are called after the log's lock is
 * released.
 */
#include "engine/core/Log.hpp"

#include <algorithm>
#include <array>
#include <cstdio>

namespace Engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<LogSink*> sinks;
    LogLevel stderrLevel = LogLevel::Info;
    bool stderrEnabled = true;
};

// Built on the first call, so a line logged while other statics are being constructed still finds
// a ready state.
LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "[info] ";
    case LogLevel::Warning:
        return "[warning] ";
    case LogLevel::Error:
        return "[error] ";
    }
    return "";
}

} // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    // Sinks run outside the lock (one may log or remove itself), so they are
    // copied first; on the stack, since a line logged in play must not allocate.
    constexpr std::size_t kOnStack = 16;
    std::array<LogSink*, kOnStack> few{};
    std::vector<LogSink*> many;
    std::size_t count = 0;
    {
        std::lock_guard lock(s.mutex);
        count = s.sinks.size();
        // 16 sinks still fit the array; a 17th sends the copy to the heap vector instead.
        if (count <= kOnStack) {
            std::copy(s.sinks.begin(), s.sinks.end(), few.begin());
        } else {
            many = s.sinks;
        }
        // Levels compare in declaration order, so a threshold of Warning lets Warning and Error
        // through and holds back Info.
        if (s.stderrEnabled && level >= s.stderrLevel) {
            // The view need not end in a zero byte, so its length goes along as the precision.
            std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
        }
    }
    LogSink* const* sinks = count <= kOnStack ? few.data() : many.data();
    for (std::size_t i = 0; i < count; ++i) {
        sinks[i]->Write(level, text);
    }
}

void Log::AddSink(LogSink* sink) {
    std::lock_guard lock(State().mutex);
    State().sinks.push_back(sink);
}

// Takes out every copy of the pointer, so a sink added twice leaves in one call; an unknown
// pointer changes nothing. The sink is not deleted.
void Log::RemoveSink(LogSink* sink) {
    std::lock_guard lock(State().mutex);
    auto& sinks = State().sinks;
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Log::SetStderrLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().stderrLevel = level;
}

void Log::SetStderrEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().stderrEnabled = enabled;
}

void LogCapture::Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(mutex);
    lines.push_back({level, std::string(text)});
}

// Hands back a copy made under the lock, so the caller can walk it while more lines arrive.
std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(mutex);
    return lines;
}

int LogCapture::Count(std::string_view text) const {
    std::lock_guard lock(mutex);
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const LogLine& l) { return l.text == text; }));
}

int LogCapture::Count(LogLevel level, std::string_view text) const {
    std::lock_guard lock(mutex);
    return static_cast<int>(std::count_if(
        lines.begin(), lines.end(), [&](const LogLine& l) { return l.level == level && l.text == text; }));
}

int LogCapture::CountContaining(std::string_view fragment) const {
    std::lock_guard lock(mutex);
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const LogLine& l) {
        return l.text.find(fragment) != std::string::npos;
    }));
}

int LogCapture::CountLevel(LogLevel level) const {
    std::lock_guard lock(mutex);
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const LogLine& l) { return l.level == level; }));
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex);
    lines.clear();
}

} // namespace Engine
