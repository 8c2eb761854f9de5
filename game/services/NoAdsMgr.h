// The daily caps on rewarded videos of a few placements.
#pragma once

#include <map>
#include <string>

#include "game/frame/BroadcastCallBack.h"
#include "game/frame/Singleton.h"
#include "game/services/AdType.h"

/// Some rewards may be had for a video only so many times a day: the free research upgrade (shared with the
/// facility video level-up), the spin wheel and the managers' video level-up. The counts of today are saved
/// under "Reward_Plus_" + placement and go back to 0 when a new day begins, at start-up or during play.
class NoAdsMgr : public Singleton<NoAdsMgr> {
public:
    static constexpr const char* REWARD_PLUS_KEY = "Reward_Plus_";

    std::map<AdType, int> limitRewardADDic;

    void Init();
    bool IsMaxRewardPlusCount(AdType type) const;
    int GetRewardPlusCount(AdType type) const;
    void AddRewardPlusCount(AdType type, int addCount);
    void ResetRewardPlusCount();
    /// The daily limit; 0 when the placement is not capped.
    int GetMaxLimitCount(AdType type) const;

    static std::string KeyOf(AdType type) { return REWARD_PLUS_KEY + EnumName(type); }

private:
    void OnRefreshDaily(const SendArgs&);
};
