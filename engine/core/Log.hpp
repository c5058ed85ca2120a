#pragma once
// The engine log: information, warning and error lines to stderr and to any
// number of capturing sinks, so tests can assert the exact lines a system writes.

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view text) = 0;
};

class Log {
public:
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    static void AddSink(LogSink* sink);
    static void RemoveSink(LogSink* sink);
    // Lowest level echoed to stderr; headless runs that print JSON raise it.
    static void SetStderrLevel(LogLevel level);
    static void SetStderrEnabled(bool enabled);
};

// Collects every line written while it lives; the test helper for log assertions.
class LogCapture : public LogSink {
public:
    LogCapture() { Log::AddSink(this); }
    ~LogCapture() override { Log::RemoveSink(this); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Write(LogLevel level, std::string_view text) override;
    std::vector<LogLine> Lines() const;
    // How many lines equal `text` exactly (any level, or the given level).
    int Count(std::string_view text) const;
    int Count(LogLevel level, std::string_view text) const;
    int CountContaining(std::string_view fragment) const;
    int CountLevel(LogLevel level) const;
    void Clear();

private:
    mutable std::mutex mutex;
    std::vector<LogLine> lines;
};

} // namespace Engine
