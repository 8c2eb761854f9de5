/*
 * Reads the settings resource field by field over a fresh set of defaults, then publishes the
 * result as the shared current settings. A field that is absent or of the wrong type costs only
 * itself, and the rest is still read. Code that uses Current before Load sees the defaults.
 */
#include "game/services/SDKBundleSettings.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace {

// An absent name leaves the default silently, while a wrong type is logged by name, without the
// value. The assignment happens only after a successful conversion, so a failure cannot leave the
// field half set. A whole number such as 10 is accepted for a float field.
template <class T>
void Read(const nlohmann::json& node, const char* name, T& out) {
    auto it = node.find(name);
    if (it == node.end()) return;
    try {
        out = it->get<T>();
    } catch (const nlohmann::json::exception&) {
        engine::LogError(std::string("SDKBundle/Settings: ") + name + " has the wrong type, default kept");
    }
}

// A missing "adUnits" section or platform entry leaves the identifiers as they were, which for
// Load means empty.
void ReadUnits(const nlohmann::json& root, const char* platform, AdUnitIds& out) {
    auto it = root.find("adUnits");
    if (it == root.end() || !it->is_object()) return;
    auto p = it->find(platform);
    if (p == it->end() || !p->is_object()) return;
    Read(*p, "rewarded", out.rewarded);
    Read(*p, "interstitial", out.interstitial);
    Read(*p, "banner", out.banner);
}

} // namespace

// The choice is made at compile time, so the other platforms' identifiers are loaded but not
// returned here.
const AdUnitIds& SDKBundleSettings::Units() const {
#if defined(__ANDROID__)
    return android;
#elif defined(__APPLE__)
    return ios;
#else
    return desktop;
#endif
}

// One object lives for the whole run and Load assigns into it, so a reference taken earlier sees
// the new values.
SDKBundleSettings& SDKBundleSettings::Current() {
    static SDKBundleSettings current;
    return current;
}

SDKBundleSettings SDKBundleSettings::Load() {
    SDKBundleSettings s;
    auto json = engine::LoadJson("SDKBundle/Settings");
    if (!json || !json->is_object()) {
        engine::LogError("SDKBundle/Settings is missing: ads and analytics keys are not set");
        // The defaults are published here too, so a failed reload does not leave the previous
        // settings in force.
        Current() = s;
        return s;
    }
    const nlohmann::json& root = *json;
    Read(root, "enableOpenIntervalTime", s.enableOpenIntervalTime);
    Read(root, "firstOpenInterstitialIntervalTime", s.firstOpenInterstitialIntervalTime);
    Read(root, "OpenInterstitialIntervalTime", s.OpenInterstitialIntervalTime);
    Read(root, "interstitialIntervalTime", s.interstitialIntervalTime);
    Read(root, "sdkKey", s.sdkKey);
    ReadUnits(root, "android", s.android);
    ReadUnits(root, "ios", s.ios);
    ReadUnits(root, "desktop", s.desktop);
    // Each nested section is optional; when it is missing or not an object, its fields keep their
    // defaults.
    if (auto it = root.find("analytics"); it != root.end() && it->is_object()) {
        Read(*it, "gameAnalyticsGameKey", s.gameAnalyticsGameKey);
        Read(*it, "gameAnalyticsSecretKey", s.gameAnalyticsSecretKey);
        Read(*it, "firebaseAppId", s.firebaseAppId);
        Read(*it, "singularApiKey", s.singularApiKey);
        Read(*it, "singularSecret", s.singularSecret);
    }
    if (auto it = root.find("deviceService"); it != root.end() && it->is_object()) {
        Read(*it, "initSeconds", s.serviceTiming.initSeconds);
        Read(*it, "loadSeconds", s.serviceTiming.loadSeconds);
        Read(*it, "playSeconds", s.serviceTiming.playSeconds);
    }
    Current() = s;
    return s;
}
