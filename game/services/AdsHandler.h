// Loading ads from the mediation service with growing retries, and the events of every ad notification.
#pragma once

#include <functional>
#include <string>

#include "engine/services/AdProvider.h"

/// Keeps one interstitial and one rewarded video loaded: loads both once the service has started, loads
/// again after an ad closed or failed to show, and retries a failed load after 2, 4, ... up to 64 seconds.
/// Every notification is reported to the analytics services; the ones the game acts on are passed up to
/// the ad manager through the callbacks.
class AdsHandler : public engine::AdProviderListener {
public:
    std::function<void()> onInterClose;         ///< an interstitial was closed
    std::function<void()> onRewardClose;        ///< a rewarded video was closed
    std::function<void()> onRewardUser;         ///< the player earned the reward
    std::function<void()> onRewardFailedToShow; ///< the video failed to show
    std::function<void()> onInterFailedToShow;  ///< the interstitial failed to show
    /// The ad service's card came up or went (the interface shows and hides it).
    std::function<void(engine::AdFormat)> onCardShown;
    std::function<void()> onCardHidden;

    /// Starts the service with the settings' key and ad units.
    void Init();
    /// Counts down the retry timers; the service itself is stepped by the ad manager.
    void Update(float dt);

    bool IsInterstitialReady() const;
    bool IsRewardReady() const;
    void ShowInterstitial();
    void ShowRewardAD();

    bool IsInitialized() const;
    int InterRetryAttempt() const { return m_interRetry; }
    int RewardRetryAttempt() const { return m_rewardRetry; }
    /// Seconds until the next retry of a load, 0 when none is pending.
    float InterRetryIn() const { return m_interRetryIn; }
    float RewardRetryIn() const { return m_rewardRetryIn; }

    /// The delay before retry number `attempt` (1 = after the first failure): 2^min(6, attempt) seconds.
    static float RetryDelay(int attempt);

    // engine::AdProviderListener
    void OnInitialized() override;
    void OnAdLoaded(engine::AdFormat format, const std::string& adUnit) override;
    void OnAdLoadFailed(engine::AdFormat format, const std::string& adUnit, int errorCode) override;
    void OnAdDisplayed(engine::AdFormat format, const std::string& adUnit) override;
    void OnAdDisplayFailed(engine::AdFormat format, const std::string& adUnit, int errorCode) override;
    void OnAdHidden(engine::AdFormat format, const std::string& adUnit) override;
    void OnRewardReceived(const std::string& adUnit) override;
    void OnAdRevenuePaid(engine::AdFormat format, const std::string& adUnit, double revenue) override;

private:
    void LoadInterstitial();
    void LoadRewarded();

    std::string m_interUnit;
    std::string m_rewardUnit;
    int m_interRetry = 0;
    int m_rewardRetry = 0;
    float m_interRetryIn = 0;
    float m_rewardRetryIn = 0;
};
