/*
 * Records analytics events as one JSON object per line in a file named after the service, and
 * keeps the latest ones in memory. Analytics finds or creates the sink for a service name; the
 * sink stamps and writes the event, then hands it to Analytics::Remember. With an empty folder,
 * sinks have no file and events stay in memory only. Analytics also serves as the backend until
 * another is set.
 */
#include "engine/services/Analytics.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::string FileNameOf(std::string_view service) {
    std::string name = "analytics_";
    for (char c : service) {
        // isalnum and tolower need a non-negative value, hence the cast. In the C locale "My Ads"
        // gives analytics_my_ads.jsonl.
        const auto u = static_cast<unsigned char>(c);
        name += std::isalnum(u) ? static_cast<char>(std::tolower(u)) : '_';
    }
    return name + ".jsonl";
}

int64_t UtcMillis() { return GetClock().UtcNowMs(); }

} // namespace

AnalyticsSink::AnalyticsSink(std::string service, std::filesystem::path file)
    : m_service(std::move(service)), m_file(std::move(file)) {}

void AnalyticsSink::Track(std::string_view kind, std::string_view name, const nlohmann::json& params) {
    nlohmann::json event{{"utc_ms", UtcMillis()},
                         {"service", m_service},
                         {"kind", std::string(kind)},
                         {"name", std::string(name)},
                         {"params", params.is_null() ? nlohmann::json::object() : params}};
    // The first event opens the file. A failed open is remembered, so the error is logged once and
    // later events skip the disk.
    if (!m_file.empty() && !m_openFailed) {
        if (!m_out.is_open()) {
            std::error_code ec;
            std::filesystem::create_directories(m_file.parent_path(), ec);
            m_out.open(m_file, std::ios::app | std::ios::binary);
            if (!m_out) {
                m_openFailed = true;
                LogError("Analytics: cannot write " + m_file.string());
            }
        }
        if (m_out) {
            // Invalid UTF-8 in a name must not throw out of the game: it is replaced.
            m_out << event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
            m_out.flush();
        }
    }
    // Runs even when the file could not be written, and comes last because the event is moved
    // away.
    Analytics::Get().Remember(std::move(event));
}

Analytics& Analytics::Get() {
    static Analytics analytics;
    return analytics;
}

namespace {
AnalyticsBackend* g_backend = nullptr;
} // namespace

AnalyticsBackend& GetAnalyticsBackend() { return g_backend != nullptr ? *g_backend : Analytics::Get(); }

void SetAnalyticsBackend(AnalyticsBackend* backend) { g_backend = backend; }

void Analytics::SetFolder(std::filesystem::path folder) {
    m_folder = std::move(folder);
    // Sinks made earlier move to the new folder; their key stays.
    for (auto& [name, sink] : m_sinks) {
        // The old sink is destroyed by the assignment below, so a reference taken from Service
        // earlier must not be used after a folder change.
        auto fresh = std::make_unique<AnalyticsSink>(name, m_folder.empty() ? m_folder : m_folder / FileNameOf(name));
        fresh->m_key = sink->m_key;
        sink = std::move(fresh);
    }
}

AnalyticsSink& Analytics::Service(std::string_view name) {
    auto it = m_sinks.find(name);
    if (it == m_sinks.end()) {
        std::filesystem::path file = m_folder.empty() ? m_folder : m_folder / FileNameOf(name);
        it = m_sinks.emplace(std::string(name), std::make_unique<AnalyticsSink>(std::string(name), file)).first;
    }
    return *it->second;
}

void Analytics::Track(std::string_view service, std::string_view kind, std::string_view name,
                      const nlohmann::json& params) {
    Service(service).Track(kind, name, params);
}

void Analytics::Remember(nlohmann::json event) {
    m_recent.push_back(std::move(event));
    while (m_recent.size() > kRecent) m_recent.pop_front();
}

std::vector<nlohmann::json> Analytics::Recent(size_t n) const {
    // Asking for 10 with 3 held gives 3, oldest first; without the limit the start would lie
    // before begin().
    n = std::min(n, m_recent.size());
    return {m_recent.end() - static_cast<std::ptrdiff_t>(n), m_recent.end()};
}

void Analytics::Reset() {
    m_sinks.clear();
    m_recent.clear();
    m_folder.clear();
}

} // namespace engine
