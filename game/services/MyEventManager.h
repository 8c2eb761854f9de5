// The game's event sender: play events forwarded to the analytics services.
#pragma once

#include <string_view>

#include "game/services/SDKBundle.h"

/// Where the game's own code reports what the player did ("FactoryUnlock", "production", "PrestigeUp", ...).
class MyEventManager {
public:
    MyEventManager() = delete;

    static void TrackCustomEvent(std::string_view eventName, const EventValues& values = {}) {
        SDKBundle::TrackCustomEvent(eventName, values);
    }
    static void TrackCustomEvent(std::string_view eventName, const EventProperties& eventProperties) {
        SDKBundle::TrackCustomEvent(eventName, eventProperties);
    }
};
