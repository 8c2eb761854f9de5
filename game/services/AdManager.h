// The ad layer: interstitial pacing, rewarded video delivery and the lifetime advertising counters.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/frame/Singleton.h"
#include "game/services/AdsHandler.h"
#include "game/services/WaitLogEvent.h"

/// Decides when an interstitial may be shown (a cool-down after the app opens, then a fixed interval that a
/// watched video also restarts), hands rewarded videos to the mediation service and delivers their reward,
/// and counts the ads the player has seen over the life of the install.
class AdManager : public Singleton<AdManager> {
public:
    static constexpr const char* PLAYER_AD_COUNT = "PLAYER_AD_COUNT";
    static constexpr const char* PLAYER_INTERSTITIAL_AD_COUNT = "PLAYER_INTERSTITIAL_AD_COUNT";
    static constexpr const char* AD_IS_FIRST_OPEN = "AD_IS_FIRST_OPEN";
    static constexpr float delayRewardTime = 0.1f;
    /// Lifetime counts at which a count event is sent.
    static constexpr int adCountList[] = {1, 5, 10, 15, 20};

    float curInterTime = 0;
    bool isReadyInterTime = false;
    float interIntervalTime = 0;
    float cutdownOpenTime = 0;
    std::optional<std::string> AdName;
    std::function<void()> rewardDoneCallBack;
    std::function<void()> rewardFailedCallBack;
    WaitLogEvent interLogEvent{RequestType::Inter};
    WaitLogEvent rewardLogEvent{RequestType::Reward};
    bool IsPlayingAD = false;

    /// Called when an interstitial closes (MyAdManager listens here).
    std::function<void()> interClosed;

    void Init();
    /// Once per frame: the device's ad service on unscaled time, pacing and throttles on game time.
    void Update(float dt, float unscaledDt);

    void ShowInterstitialAD();
    bool IsInterstitialCanShow() const;
    bool IsInterstitialADReady() const;
    bool IsRewardADReady() const;
    void ShowRewardAD(const std::string& _adName, std::function<void()> doneCallBack,
                      std::function<void()> failedCallBack);
    void ResetInterTime();

    // The mediation service's notifications.
    void OnInterClose();
    void OnRVRewardUser();
    void OnRVFailedToShow();
    void OnRVClose();

    int RewardAdCount() const { return m_rewardAdCount; }
    int InterstitialAdCount() const { return m_intertitialAdCount; }
    void SetRewardAdCount(int count);
    void SetIntertitialAdCount(int count);
    AdsHandler& Handler() { return m_handler; }

private:
    int m_rewardAdCount = 0;
    int m_intertitialAdCount = 0;
    bool m_isFirstOpen = true;
    AdsHandler m_handler;
};
