/*
 * Keeps one process-wide sink list and level threshold, and passes each line that meets the
 * threshold first to standard error, if enabled, then to the sinks. A MemoryLogSink is one such
 * sink, tied to the list by its handle from construction to destruction.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

struct SinkEntry {
    int handle;
    LogSinkFn fn;
};

struct LogState {
    std::vector<SinkEntry> sinks;
    int nextHandle = 1;
    bool toStderr = true;
    LogLevel minimum = LogLevel::Info;
};

// Built at the first call, so code that logs during static initialisation finds it ready.
LogState& State() {
    static LogState state;
    return state;
}

} // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}

int AddLogSink(LogSinkFn sink) {
    LogState& s = State();
    s.sinks.push_back({s.nextHandle, std::move(sink)});
    // The counter rises after the entry took its value, so a removed sink's handle is not given
    // out again.
    return s.nextHandle++;
}

void RemoveLogSink(int handle) {
    auto& sinks = State().sinks;
    std::erase_if(sinks, [handle](const SinkEntry& e) { return e.handle == handle; });
}

void SetLogToStderr(bool enabled) { State().toStderr = enabled; }
void SetLogLevel(LogLevel minimum) { State().minimum = minimum; }

void Log(LogLevel level, std::string_view message) {
    LogState& s = State();
    if (level < s.minimum) return;
    if (s.toStderr) {
        // A string_view need not end in a null byte, so its length goes along as the precision.
        std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(message.size()), message.data());
    }
    // A sink may log or remove itself; walk a copy so that neither disturbs this line's delivery.
    if (s.sinks.empty()) return;
    // A sink added during delivery misses this line, and one removed by an earlier sink still gets
    // it.
    auto sinks = s.sinks;
    for (auto& e : sinks) e.fn(level, message);
}

MemoryLogSink::MemoryLogSink() {
    // The lambda holds this object's address, so the sink must be removed before the object dies.
    m_handle = AddLogSink([this](LogLevel level, std::string_view text) { m_lines.push_back({level, std::string(text)}); });
}

MemoryLogSink::~MemoryLogSink() { RemoveLogSink(m_handle); }

bool MemoryLogSink::Contains(std::string_view text) const {
    for (const auto& l : m_lines)
        if (l.text.find(text) != std::string::npos) return true;
    return false;
}

bool MemoryLogSink::Contains(LogLevel level, std::string_view text) const {
    for (const auto& l : m_lines)
        if (l.level == level && l.text.find(text) != std::string::npos) return true;
    return false;
}

size_t MemoryLogSink::Count(LogLevel level) const {
    size_t n = 0;
    for (const auto& l : m_lines) n += l.level == level;
    return n;
}

} // namespace engine
