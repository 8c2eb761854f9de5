// The game's door to rewarded videos and interstitials: placements, daily caps and the waiting tips.
#pragma once

#include <functional>

#include "game/frame/Singleton.h"
#include "game/services/AdType.h"

/// Every reward that costs a video is asked for here, with the action that grants it. The action runs only
/// when the player has watched the video to the end, and only while the placement's daily cap allows it;
/// the count of today rises inside the same action. A capped or missing video shows a tip instead.
class MyAdManager : public Singleton<MyAdManager> {
public:
    using Action = std::function<void()>;

    Action interADDoneCallback;  ///< runs once when the current interstitial closes

    void Init();
    void ShowRewardAD(AdType adType, Action doneCallBack, Action failedCallBack = nullptr);
    void ShowInterstitialAD(Action doneCallBack = nullptr);
    bool IsRewardADReady() const;
    bool IsInterADReady() const;
    bool IsInterADTimeReady() const;
    void OnInterClose();

    /// How the advertising tips reach the screen (the toast window connects itself; a log line until then).
    static void SetTipHandler(std::function<void(const std::string& key)> handler);
    static void ShowTip(const std::string& key);
};
