/*
 * Keeps both ad formats supplied and translates provider notifications into analytics events and
 * callbacks. Init registers this object as the listener, and OnInitialized starts the first loads.
 * From then on, hiding an ad or failing to display it triggers a new load at once, while a failed
 * load sets a timer that Update counts down. The two formats have separate attempt counters and
 * timers, so trouble with one does not delay the other.
 */
#include "game/services/AdsHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/services/AdService.h"
#include "game/services/OrbSDKTime.h"
#include "game/services/SDKBundle.h"
#include "game/services/SDKBundleSettings.h"

using engine::AdFormat;
using engine::AdService;

namespace {

constexpr const char* kTotalEvent = "ad_aa_Total_Event";
constexpr int kMinuteReportLimit = 50;
constexpr const char* kNetwork = "MAX";

void TotalEvent(const EventValues& values) { SDKBundle::TrackCustomEvent(kTotalEvent, values); }

} // namespace

// Attempts 1, 2 and 3 wait 2, 4 and 8 seconds; from the sixth on the wait stays at 64, however
// high the counter climbs.
float AdsHandler::RetryDelay(int attempt) { return std::pow(2.0f, static_cast<float>(std::min(6, attempt))); }

void AdsHandler::Init() {
    const SDKBundleSettings& s = SDKBundleSettings::Current();
    // The unit names must be in place before the provider starts, since OnInitialized loads with
    // them.
    m_interUnit = s.Units().interstitial;
    m_rewardUnit = s.Units().rewarded;
    // The desktop's stand-in plays at the pace the settings give it; a network's own adapter has no use for it.
    AdService::Get().SetTiming(s.serviceTiming);
    engine::AdProvider& provider = engine::GetAdProvider();
    // Registered before Initialize, so the notification that starts the first loads cannot be
    // missed.
    provider.SetListener(this);
    provider.Initialize(s.sdkKey);
}

bool AdsHandler::IsInitialized() const { return engine::GetAdProvider().IsInitialized(); }

void AdsHandler::Update(float dt) {
    // Zero means no retry is pending, so an idle timer is skipped and does not load every frame.
    if (m_interRetryIn > 0) {
        m_interRetryIn -= dt;
        if (m_interRetryIn <= 0) {
            // Cleared before loading: if the load fails within the call, OnAdLoadFailed sets a new
            // delay, which a later reset would wipe out.
            m_interRetryIn = 0;
            LoadInterstitial();
        }
    }
    if (m_rewardRetryIn > 0) {
        m_rewardRetryIn -= dt;
        if (m_rewardRetryIn <= 0) {
            m_rewardRetryIn = 0;
            LoadRewarded();
        }
    }
}

void AdsHandler::LoadInterstitial() { engine::GetAdProvider().Load(AdFormat::Interstitial, m_interUnit); }
void AdsHandler::LoadRewarded() { engine::GetAdProvider().Load(AdFormat::Rewarded, m_rewardUnit); }

// Readiness is asked of the provider each time; no copy is kept here that could go stale.
bool AdsHandler::IsInterstitialReady() const { return engine::GetAdProvider().IsReady(AdFormat::Interstitial, m_interUnit); }
bool AdsHandler::IsRewardReady() const { return engine::GetAdProvider().IsReady(AdFormat::Rewarded, m_rewardUnit); }
void AdsHandler::ShowInterstitial() { engine::GetAdProvider().Show(AdFormat::Interstitial, m_interUnit); }
void AdsHandler::ShowRewardAD() { engine::GetAdProvider().Show(AdFormat::Rewarded, m_rewardUnit); }

void AdsHandler::OnInitialized() {
    LoadInterstitial();
    LoadRewarded();
}

void AdsHandler::OnAdLoaded(AdFormat format, const std::string&) {
    if (format == AdFormat::Interstitial) {
        // A success ends the run of failures, so the next failed load waits 2 seconds again.
        m_interRetry = 0;
        TotalEvent({"ad_Total_Interstitial_Loaded"});
    } else if (format == AdFormat::Rewarded) {
        m_rewardRetry = 0;
        TotalEvent({"ad_Total_Reward_Loaded"});
    }
}

void AdsHandler::OnAdLoadFailed(AdFormat format, const std::string& adUnit, int errorCode) {
    const std::string detail = adUnit + "_" + std::to_string(errorCode);
    if (format == AdFormat::Interstitial) {
        TotalEvent({"ad_Total_Interstitial_LoadFailed", "OnInterstitiaLoadlFailedEvent:" + detail});
        // The counter is raised first, so the first failure passes 1 to RetryDelay and a third in
        // a row passes 3, for 8 seconds.
        m_interRetryIn = RetryDelay(++m_interRetry);
    } else if (format == AdFormat::Rewarded) {
        TotalEvent({"ad_Total_Reward_LoadFailed", "OnRewardedAdFailedEvent:" + detail});
        m_rewardRetryIn = RetryDelay(++m_rewardRetry);
    }
}

void AdsHandler::OnAdDisplayed(AdFormat format, const std::string& adUnit) {
    // The interface is told before any reporting, and for whichever format came up.
    if (onCardShown) onCardShown(format);
    const int minutes = OrbSDKTime::Instance().CountMinutes();
    if (format == AdFormat::Rewarded) {
        // The limit is inclusive: a video shown at minute 50 still reports its minute, one at 51
        // does not. The other events are sent regardless.
        if (minutes <= kMinuteReportLimit) TotalEvent({"minutes_Ad_Reward:" + std::to_string(minutes)});
        TotalEvent({"ad_Total_Reward_Showed"});
        SDKBundle::TrackAdEvent("Show", "RewardedVideo", kNetwork, adUnit);
        SDKBundle::TrackFirebaseCustomEvent("ad_Total_Reward_Showed");
        SDKBundle::TrackSingularCustomEvent("ad_Total_Reward_Showed");
    } else if (format == AdFormat::Interstitial) {
        if (minutes <= kMinuteReportLimit) TotalEvent({"minutes_Ad_Interstitial:" + std::to_string(minutes)});
        TotalEvent({"ad_Total_Interstitial_Showed"});
        SDKBundle::TrackAdEvent("Show", "Interstitial", kNetwork, adUnit);
        SDKBundle::TrackFirebaseCustomEvent("ad_Total_Interstitial_Showed");
        SDKBundle::TrackSingularCustomEvent("ad_Total_Interstitial_Showed");
    }
}

// The manager hears of the failure before the replacement load is requested. No backoff applies
// here, because the delay belongs to failed loads; should the new load fail too, OnAdLoadFailed
// takes over.
void AdsHandler::OnAdDisplayFailed(AdFormat format, const std::string&, int) {
    if (format == AdFormat::Interstitial) {
        if (onInterFailedToShow) onInterFailedToShow();
        LoadInterstitial();
    } else if (format == AdFormat::Rewarded) {
        if (onRewardFailedToShow) onRewardFailedToShow();
        LoadRewarded();
    }
}

// The card is taken down first, then the manager reacts to the closing, and only then is the next
// ad requested. Loading here has the next ad under way before it is asked for.
void AdsHandler::OnAdHidden(AdFormat format, const std::string&) {
    if (onCardHidden) onCardHidden();
    if (format == AdFormat::Interstitial) {
        if (onInterClose) onInterClose();
        LoadInterstitial();
    } else if (format == AdFormat::Rewarded) {
        if (onRewardClose) onRewardClose();
        LoadRewarded();
    }
}

// Separate from OnAdHidden: closing a video does not earn the reward by itself.
void AdsHandler::OnRewardReceived(const std::string&) {
    TotalEvent({"ad_Total_Reward_Done"});
    if (onRewardUser) onRewardUser();
}

void AdsHandler::OnAdRevenuePaid(AdFormat format, const std::string& adUnit, double revenue) {
    // Any format other than Rewarded is reported as an interstitial impression.
    SDKBundle::TrackFirebaseCustomEvent(format == AdFormat::Rewarded ? "ad_impression_reward" : "ad_impression_inter",
                                        adUnit, revenue);
}
