// The desktop's stand-in analytics backend: every event of a service appended as one JSON line to a file.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/services/AnalyticsBackend.h"

namespace engine {

/// One analytics service as the device sees it: a file "analytics_<service>.jsonl" in the data folder, one
/// event per line: {"utc_ms": ..., "service": ..., "kind": ..., "name": ..., "params": {...}}.
class AnalyticsSink {
public:
    AnalyticsSink(std::string service, std::filesystem::path file);

    const std::string& Service() const { return m_service; }
    const std::filesystem::path& File() const { return m_file; }
    /// Appends one event and flushes it, so the line is on disk before the next frame.
    void Track(std::string_view kind, std::string_view name, const nlohmann::json& params);
    /// The service's key. It is a setting handed over at start; it is never logged nor written to events.
    void SetKey(std::string key) { m_key = std::move(key); }
    bool HasKey() const { return !m_key.empty(); }

private:
    friend class Analytics;
    std::string m_service;
    std::filesystem::path m_file;
    std::ofstream m_out;
    bool m_openFailed = false;
    std::string m_key;
};

/// The local stand-in for the analytics services: one sink per service, by name, and the last events across
/// all of them (for the console).
class Analytics : public AnalyticsBackend {
public:
    static Analytics& Get();

    /// The folder the sinks write into. Sinks created before a folder is set write nowhere but to memory.
    void SetFolder(std::filesystem::path folder);
    const std::filesystem::path& Folder() const { return m_folder; }

    /// The sink of a service, created on first use ("GameAnalytics" writes "analytics_gameanalytics.jsonl").
    AnalyticsSink& Service(std::string_view name);
    void SetKey(std::string_view service, std::string key) override { Service(service).SetKey(std::move(key)); }
    void Track(std::string_view service, std::string_view kind, std::string_view name,
               const nlohmann::json& params) override;

    /// The last n events, oldest first (at most kRecent are kept).
    std::vector<nlohmann::json> Recent(size_t n) const;
    static constexpr size_t kRecent = 200;

    /// Forgets sinks and recent events (tests).
    void Reset();

private:
    friend class AnalyticsSink;
    void Remember(nlohmann::json event);

    std::filesystem::path m_folder;
    std::map<std::string, std::unique_ptr<AnalyticsSink>, std::less<>> m_sinks;
    std::deque<nlohmann::json> m_recent;
};

} // namespace engine
