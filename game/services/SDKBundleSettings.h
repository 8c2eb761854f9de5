// The authored settings of the ad and analytics layer: interstitial pacing, keys and ad unit identifiers.
#pragma once

#include <string>

#include "engine/services/AdService.h"

/// Ad unit identifiers of one platform.
struct AdUnitIds {
    std::string rewarded;
    std::string interstitial;
    std::string banner;
};

/// The settings resource "SDKBundle/Settings". Keys and secrets are settings, never literals in code, and
/// are never written to the log.
struct SDKBundleSettings {
    bool enableOpenIntervalTime = true;
    float firstOpenInterstitialIntervalTime = 0;  ///< seconds after the very first launch before any interstitial
    float OpenInterstitialIntervalTime = 0;       ///< seconds after every later launch
    float interstitialIntervalTime = 10;          ///< seconds between interstitials

    std::string sdkKey;  ///< the mediation service's key
    AdUnitIds android;
    AdUnitIds ios;
    AdUnitIds desktop;

    std::string gameAnalyticsGameKey;
    std::string gameAnalyticsSecretKey;
    std::string firebaseAppId;
    std::string singularApiKey;
    std::string singularSecret;

    engine::AdService::Timing serviceTiming;  ///< how long the device's ad service takes to start, load and play

    /// The ad units of the platform the game runs on.
    const AdUnitIds& Units() const;

    /// Reads "SDKBundle/Settings"; a missing or malformed resource logs an error line and gives the defaults
    /// (ads then stay off: there is no key).
    static SDKBundleSettings Load();
    /// The settings read by the last Load (the defaults before).
    static SDKBundleSettings& Current();
};
