// The analytics backend the game reports to: named services, each taking events of a kind and a name.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

/// Where the game's analytics events go. A phone build plugs in the services' own libraries; the desktop
/// has the local stand-in (Analytics), which writes each service's events to a file and is the backend
/// until another is set.
class AnalyticsBackend {
public:
    virtual ~AnalyticsBackend() = default;

    /// Hands a service its key, a setting given at start; a backend never logs it nor puts it in an event.
    virtual void SetKey(std::string_view service, std::string key) = 0;
    /// One event of a service: its kind ("design", "ad", "custom"), its name and its parameters.
    virtual void Track(std::string_view service, std::string_view kind, std::string_view name,
                       const nlohmann::json& params) = 0;
};

/// The backend in use: the one set last, else the local stand-in.
AnalyticsBackend& GetAnalyticsBackend();
/// Uses this backend from now on (it must outlive its use); null goes back to the local stand-in.
void SetAnalyticsBackend(AnalyticsBackend* backend);

} // namespace engine
