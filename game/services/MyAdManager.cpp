/*
 * Puts the daily caps, the tutorial check and the waiting tips in front of AdManager, which does
 * the actual showing. A reward request is first checked against NoAdsMgr, then handed on with the
 * grant wrapped so that it also counts the video. An interstitial's callback waits in a member
 * until AdManager reports the close, which reaches this class only after Init has hooked it up.
 */
#include "game/services/MyAdManager.h"

#include "engine/core/Log.h"
#include "game/frame/Send.h"
#include "game/services/AdManager.h"
#include "game/services/NoAdsMgr.h"
#include "game/ui/guide/GuideChainMgr.h"

namespace {
// A local static is built on first use, so a handler can be set at any point of start-up.
std::function<void(const std::string&)>& TipHandler() {
    static std::function<void(const std::string&)> handler;
    return handler;
}
} // namespace

void MyAdManager::SetTipHandler(std::function<void(const std::string&)> handler) { TipHandler() = std::move(handler); }

void MyAdManager::ShowTip(const std::string& key) {
    if (TipHandler())
        TipHandler()(key);
    else
        engine::LogInfo("Ad tip: " + key);
}

void MyAdManager::Init() {
    AdManager::Instance().interClosed = [this] { OnInterClose(); };
}

// At the cap neither callback runs and no message is sent.
void MyAdManager::ShowRewardAD(AdType adType, Action doneCallBack, Action failedCallBack) {
    if (NoAdsMgr::Instance().IsMaxRewardPlusCount(adType)) {
        ShowTip("Please wait AD count reset!");
        return;
    }
    // The count goes up before the grant, so code run by the callback already reads the new count.
    Action reward = [adType, done = std::move(doneCallBack)] {
        NoAdsMgr::Instance().AddRewardPlusCount(adType, 1);
        if (done) done();
    };
    // The tip does not end the request: AdManager still receives it, along with the failure
    // callback.
    if (!AdManager::Instance().IsRewardADReady()) ShowTip("Not AD Ready,Please Wait!");
    AdManager::Instance().ShowRewardAD(EnumName(adType), std::move(reward), std::move(failedCallBack));
    Send::SendMsg(SendType::ShowRewardOver);
}

// During the tutorial the callback is dropped without being run.
void MyAdManager::ShowInterstitialAD(Action doneCallBack) {
    if (GuideChainMgr::Instance().IsGuiding()) {
        engine::LogInfo("Skip Inter, the tutorial is guiding");
        return;
    }
    // Stored before the ad is requested, so that a close reported during the call finds it. It
    // replaces a callback still waiting.
    interADDoneCallback = std::move(doneCallBack);
    AdManager::Instance().ShowInterstitialAD();
}

bool MyAdManager::IsRewardADReady() const { return AdManager::Instance().IsRewardADReady(); }
bool MyAdManager::IsInterADReady() const { return AdManager::Instance().IsInterstitialADReady(); }
bool MyAdManager::IsInterADTimeReady() const { return AdManager::Instance().IsInterstitialCanShow(); }

void MyAdManager::OnInterClose() {
    // Emptied before the call, so a callback that opens another interstitial can store its own
    // without losing it here. The explicit null is needed because a moved-from std::function has
    // no guaranteed state.
    Action done = std::move(interADDoneCallback);
    interADDoneCallback = nullptr;
    if (done) done();
}
