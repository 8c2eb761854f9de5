/*
 * Turns event values into text and hands them to the analytics backend under the name of the
 * receiving service. Design events carry everything in their identifier, while Firebase and
 * Singular events carry a JSON object of parameters. Init takes the keys from the current
 * settings, so those must be loaded before it runs.
 */
#include "game/services/SDKBundle.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/services/AnalyticsBackend.h"
#include "game/services/SDKBundleSettings.h"

EventValue::EventValue(double value) : m_text(engine::FormatDouble(value)) {}

namespace {

void SendDesignEvent(const std::string& identifier) {
    engine::LogInfo("Sending event " + identifier + " to GameAnalytics");
    // The parameter object stays empty because the values are already part of the identifier.
    engine::GetAnalyticsBackend().Track(AnalyticsService::GameAnalytics, "design", identifier, nlohmann::json::object());
}

nlohmann::json ToJson(const EventProperties& properties) {
    nlohmann::json params = nlohmann::json::object();
    // Numbers and booleans also arrive as JSON strings, since EventValue keeps only text.
    for (const auto& [key, value] : properties) params[key] = value.Text();
    return params;
}

} // namespace

void SDKBundle::Init() {
    engine::AnalyticsBackend& analytics = engine::GetAnalyticsBackend();
    const SDKBundleSettings& s = SDKBundleSettings::Current();
    analytics.SetKey(AnalyticsService::GameAnalytics, s.gameAnalyticsGameKey);
    analytics.SetKey(AnalyticsService::Firebase, s.firebaseAppId);
    analytics.SetKey(AnalyticsService::Singular, s.singularApiKey);
}

void SDKBundle::TrackCustomEvent(std::string_view eventName, const EventValues& values) {
    // Exceeding the limit is only logged; the event still goes out with all its values.
    if (values.size() > MaxValues)
        engine::LogError("More than  " + std::to_string(MaxValues) + " events count, please use other methods!");
    std::string identifier(eventName);
    // "minutes" with the value 7 becomes "minutes:7"; an empty list sends the bare name.
    for (const EventValue& v : values) identifier += ":" + v.Text();
    SendDesignEvent(identifier);
}

void SDKBundle::TrackCustomEvent(std::string_view eventName, const EventProperties& eventProperties) {
    // The entries go out in key order, as the map sorts them. An empty map sends nothing, unlike
    // the list form.
    for (const auto& [key, value] : eventProperties)
        SendDesignEvent(std::string(eventName) + ":" + key + ":" + value.Text());
}

void SDKBundle::TrackFirebaseCustomEvent(std::string_view eventName, std::string_view param, const EventValue& value) {
    nlohmann::json params = nlohmann::json::object();
    // Without a parameter name the value is dropped and the event has no parameters.
    if (!param.empty()) params[std::string(param)] = value.Text();
    engine::GetAnalyticsBackend().Track(AnalyticsService::Firebase, "custom", eventName, params);
}

void SDKBundle::TrackSingularCustomEvent(std::string_view eventName, const EventProperties& properties) {
    engine::GetAnalyticsBackend().Track(AnalyticsService::Singular, "custom", eventName, ToJson(properties));
}

void SDKBundle::TrackAdEvent(std::string_view action, std::string_view adKind, std::string_view network,
                             std::string_view placement) {
    // The action serves as the event name, and the "ad" category keeps these apart from design
    // events.
    engine::GetAnalyticsBackend().Track(AnalyticsService::GameAnalytics, "ad", action,
                                        {{"adType", std::string(adKind)},
                                         {"network", std::string(network)},
                                         {"placement", std::string(placement)}});
}

void SDKBundle::LevelTotalEvent() { TrackSingularCustomEvent("level_Total_Count"); }
