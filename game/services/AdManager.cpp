/*
 * Paces interstitials, delivers rewards for watched videos and keeps the saved ad counters. Init
 * loads the counters and wires the handler's callbacks; Update then advances the provider, the
 * retries and the pacing timers. A show request goes down through the handler, and its outcome
 * returns through the On... methods, which clear IsPlayingAD, restart the interval or pay the
 * reward. The interstitial and rewarded paths share the interval, since a reward restarts it too.
 */
#include "game/services/AdManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/services/AdProvider.h"
#include "game/frame/CoDelegator.h"
#include "game/frame/LocalSave.h"
#include "game/services/SDKBundle.h"
#include "game/services/SDKBundleSettings.h"

namespace {

constexpr const char* kTotalEvent = "ad_aa_Total_Event";

// Only an exact match with adCountList sends anything: the fifth video sends "ad_Reward_Count_5"
// to both services, the sixth nothing.
void SendCountEvent(const char* kind, int count) {
    if (std::find(std::begin(AdManager::adCountList), std::end(AdManager::adCountList), count) ==
        std::end(AdManager::adCountList))
        return;
    const std::string name = std::string("ad_") + kind + "_Count_" + std::to_string(count);
    SDKBundle::TrackFirebaseCustomEvent(name);
    SDKBundle::TrackSingularCustomEvent(name);
}

// The reward is taken by value so the coroutine owns it through the wait, whatever happens to the
// manager's own copy.
engine::Routine DelayedReward(std::function<void()> reward) {
    co_await engine::WaitSeconds(AdManager::delayRewardTime);
    if (reward) reward();
}

} // namespace

void AdManager::Init() {
    const SDKBundleSettings& s = SDKBundleSettings::Current();
    // The counters are set directly, not through their setters, so loading a saved 5 does not send
    // its count event again.
    m_rewardAdCount = LocalSave::GetInt(PLAYER_AD_COUNT, 0);
    m_intertitialAdCount = LocalSave::GetInt(PLAYER_INTERSTITIAL_AD_COUNT, 0);
    m_isFirstOpen = LocalSave::GetInt(AD_IS_FIRST_OPEN, 1) == 1;
    isReadyInterTime = false;
    cutdownOpenTime = 0;
    // The first-open flag is used up only when the opening wait is enabled; otherwise it stays
    // saved for a later start.
    if (s.enableOpenIntervalTime) {
        const float t = m_isFirstOpen ? s.firstOpenInterstitialIntervalTime : s.OpenInterstitialIntervalTime;
        interIntervalTime = cutdownOpenTime = t;
        m_isFirstOpen = false;
        LocalSave::SetInt(AD_IS_FIRST_OPEN, 0);
    } else {
        interIntervalTime = s.interstitialIntervalTime;
    }
    // The interval starts already filled. Without an opening wait an interstitial is due on the
    // first paced update. After an opening wait of 30 seconds and with a regular interval of 60,
    // about 30 more seconds are needed.
    curInterTime = interIntervalTime;

    // The callbacks are set before the handler starts, so no notification can find them empty.
    m_handler.onInterClose = [this] { OnInterClose(); };
    m_handler.onRewardClose = [this] { OnRVClose(); };
    m_handler.onRewardUser = [this] { OnRVRewardUser(); };
    m_handler.onRewardFailedToShow = [this] { OnRVFailedToShow(); };
    // An interstitial that cannot show leaves nothing on screen.
    m_handler.onInterFailedToShow = [this] { IsPlayingAD = false; };
    m_handler.Init();
}

void AdManager::Update(float dt, float unscaledDt) {
    // Stepped ahead of the initialization check, so the provider also advances while it is still
    // starting up.
    engine::GetAdProvider().Step(unscaledDt);
    m_handler.Update(dt);
    if (!m_handler.IsInitialized()) return;
    interLogEvent.Update(dt);
    rewardLogEvent.Update(dt);
    // The log throttles above keep running while an interstitial is due; only the pacing below
    // stops.
    if (isReadyInterTime) return;
    if (cutdownOpenTime > 0) {
        cutdownOpenTime -= dt;
        if (cutdownOpenTime > 0) return;
        cutdownOpenTime = 0;
        // The opening wait borrowed interIntervalTime; from here the regular interval applies.
        interIntervalTime = SDKBundleSettings::Current().interstitialIntervalTime;
    }
    curInterTime += dt;
    if (curInterTime >= interIntervalTime) {
        curInterTime = 0;
        isReadyInterTime = true;
    }
}

void AdManager::ShowInterstitialAD() {
    if (cutdownOpenTime > 0) {
        engine::LogInfo("Skip Inter, CutDown Open Time");
        return;
    }
    if (!isReadyInterTime) {
        engine::LogInfo(std::string("Skip Inter, IsRemoveAD_False:InterTime_") + (isReadyInterTime ? "True" : "False"));
        return;
    }
    if (m_handler.IsInterstitialReady()) {
        // Set before the call, so that a failure reported during it can clear the flag again.
        IsPlayingAD = true;
        m_handler.ShowInterstitial();
        // The ad is counted when it is requested, not when it closes. OnInterClose restarts the
        // interval once more, so the full pause runs from the closing.
        SetIntertitialAdCount(m_intertitialAdCount + 1);
        curInterTime = 0;
        isReadyInterTime = false;
        return;
    }
    // The ad stays due when none is loaded, so a later call can try again. The throttle keeps
    // repeated calls from flooding the event.
    if (!interLogEvent.IsRunning()) {
        interLogEvent.Start();
        SDKBundle::TrackCustomEvent(kTotalEvent, {"ad_Total_Interstitial_Not_Load"});
    }
}

bool AdManager::IsInterstitialCanShow() const {
    if (cutdownOpenTime > 0 || !isReadyInterTime) return false;
    return m_handler.IsInterstitialReady();
}

bool AdManager::IsInterstitialADReady() const { return m_handler.IsInterstitialReady(); }
bool AdManager::IsRewardADReady() const { return m_handler.IsRewardReady(); }

void AdManager::ShowRewardAD(const std::string& _adName, std::function<void()> doneCallBack,
                             std::function<void()> failedCallBack) {
    // Clicks are not reported while the not-loaded throttle runs, so repeated taps without a video
    // count once.
    if (!rewardLogEvent.IsRunning())
        SDKBundle::TrackCustomEvent(kTotalEvent, {"ad_" + _adName + "_Reward_BtnClick"});
    if (m_handler.IsRewardReady()) {
        // The name and callbacks are stored before showing, because the notifications carry
        // neither.
        AdName = _adName;
        rewardDoneCallBack = std::move(doneCallBack);
        rewardFailedCallBack = std::move(failedCallBack);
        SDKBundle::TrackCustomEvent(kTotalEvent, {"ad_" + _adName + "_Reward_Showed"});
        SDKBundle::TrackCustomEvent(kTotalEvent, {"ad_aa_Reward_Showed:ad_" + _adName + "_Reward_Showed"});
        IsPlayingAD = true;
        m_handler.ShowRewardAD();
        return;
    }
    if (!rewardLogEvent.IsRunning()) {
        rewardLogEvent.Start();
        SDKBundle::TrackCustomEvent(kTotalEvent, {"ad_Total_Reward_Not_Load"});
        SDKBundle::TrackCustomEvent(kTotalEvent, {"ad_" + _adName + "_Reward_Not_Load"});
    }
}

void AdManager::ResetInterTime() {
    curInterTime = 0;
    isReadyInterTime = false;
}

void AdManager::OnInterClose() {
    IsPlayingAD = false;
    curInterTime = 0;
    isReadyInterTime = false;
    if (interClosed) interClosed();
}

void AdManager::OnRVRewardUser() {
    SetRewardAdCount(m_rewardAdCount + 1);
    // The event needs the placement name, so it is sent before the name is reset; for "Spin" it
    // reads "ad_Spin_Reward_Done".
    SDKBundle::TrackCustomEvent(kTotalEvent, {"ad_" + AdName.value_or("") + "_Reward_Done"});
    AdName.reset();
    // The callback is taken out now: a second reward notification for the same video cannot pay twice.
    std::function<void()> reward = std::move(rewardDoneCallBack);
    rewardDoneCallBack = nullptr;
    if (reward) CoDelegator::StartCoroutine(DelayedReward(std::move(reward)), "AdReward");
    ResetInterTime();
}

void AdManager::OnRVFailedToShow() {
    SDKBundle::TrackCustomEvent(kTotalEvent, {"ad_" + AdName.value_or("") + "_Reward_FailedShow"});
    IsPlayingAD = false;
    if (rewardFailedCallBack) rewardFailedCallBack();
}

// Closing leaves the stored reward callback alone, so the reward is paid whether its notification
// comes before or after this one.
void AdManager::OnRVClose() { IsPlayingAD = false; }

void AdManager::SetRewardAdCount(int count) {
    m_rewardAdCount = count;
    LocalSave::SetInt(PLAYER_AD_COUNT, count);
    SendCountEvent("Reward", count);
}

// Stores and saves the new total before reporting it.
void AdManager::SetIntertitialAdCount(int count) {
    m_intertitialAdCount = count;
    LocalSave::SetInt(PLAYER_INTERSTITIAL_AD_COUNT, count);
    SendCountEvent("Interstitial", count);
}
