// The game's log: three levels, written to standard error and to any sinks that tests or tools attach.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);

/// A receiver of log lines. Sinks are called in the order they were added, on the thread that logs.
using LogSinkFn = std::function<void(LogLevel, std::string_view)>;

/// Adds a sink and returns its handle for RemoveLogSink.
int AddLogSink(LogSinkFn sink);
void RemoveLogSink(int handle);

/// Whether lines also go to standard error (on by default; the headless driver keeps stdout for answers).
void SetLogToStderr(bool enabled);
/// Lines below this level are dropped before they reach any sink.
void SetLogLevel(LogLevel minimum);

void Log(LogLevel level, std::string_view message);
inline void LogInfo(std::string_view message) { Log(LogLevel::Info, message); }
inline void LogWarning(std::string_view message) { Log(LogLevel::Warning, message); }
inline void LogError(std::string_view message) { Log(LogLevel::Error, message); }

/// Collects every line while it lives; tests read it to check that a failure was reported as the game says.
class MemoryLogSink {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    MemoryLogSink();
    ~MemoryLogSink();
    MemoryLogSink(const MemoryLogSink&) = delete;
    MemoryLogSink& operator=(const MemoryLogSink&) = delete;

    const std::vector<Line>& Lines() const { return m_lines; }
    /// True when some line of the level (any level when none is given) contains the text.
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    size_t Count(LogLevel level) const;
    void Clear() { m_lines.clear(); }

private:
    std::vector<Line> m_lines;
    int m_handle = 0;
};

} // namespace engine
