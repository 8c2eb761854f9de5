// The analytics dispatch: design events, ad events and the custom events of the analytics services.
#pragma once

#include <concepts>
#include <map>
#include <string>
#include <string_view>
#include <vector>

/// One value of an event, kept as the text the analytics services receive (numbers in "en-US" form, booleans
/// as "True"/"False").
class EventValue {
public:
    EventValue(const char* text) : m_text(text ? text : "") {}
    EventValue(std::string text) : m_text(std::move(text)) {}
    EventValue(std::string_view text) : m_text(text) {}
    EventValue(bool value) : m_text(value ? "True" : "False") {}
    template <std::integral I>
        requires(!std::same_as<I, bool>)
    EventValue(I value) : m_text(std::to_string(value)) {}
    EventValue(double value);
    EventValue(float value) : EventValue(static_cast<double>(value)) {}

    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
};

using EventValues = std::vector<EventValue>;
using EventProperties = std::map<std::string, EventValue>;

/// The names of the analytics services events go to.
namespace AnalyticsService {
inline constexpr std::string_view GameAnalytics = "GameAnalytics";
inline constexpr std::string_view Firebase = "Firebase";
inline constexpr std::string_view Singular = "Singular";
} // namespace AnalyticsService

/// Static entry of the analytics side. A design event's identifier is the name followed by ":" and each
/// value ("ad_aa_Total_Event:ad_Total_Reward_Loaded").
class SDKBundle {
public:
    SDKBundle() = delete;

    /// Hands the services their keys (from the ad settings) and points the sinks at the data folder.
    static void Init();

    static void TrackCustomEvent(std::string_view eventName, const EventValues& values = {});
    /// One design event per entry: "name:key:value".
    static void TrackCustomEvent(std::string_view eventName, const EventProperties& eventProperties);
    static void TrackFirebaseCustomEvent(std::string_view eventName, std::string_view param = {},
                                         const EventValue& value = EventValue(""));
    static void TrackSingularCustomEvent(std::string_view eventName, const EventProperties& properties = {});
    /// An advertising event of the game's analytics: what happened ("Show"), the kind of ad
    /// ("RewardedVideo", "Interstitial"), the mediation network and the placement.
    static void TrackAdEvent(std::string_view action, std::string_view adKind, std::string_view network,
                             std::string_view placement);
    static void LevelTotalEvent();

    static constexpr size_t MaxValues = 4;
};
