// The rating prompt, offered when the first floor reaches its rating level.
#pragma once

#include <map>

#include "game/frame/BroadcastCallBack.h"
#include "game/frame/Singleton.h"

/// Asks the player for a store rating at a happy moment: when floor 1 is upgraded to exactly level 15.
/// Nothing records that it was asked, so a reset floor that climbs to 15 again asks again.
class RateMgr : public Singleton<RateMgr> {
public:
    std::map<int, int> floorLvDic{{1, 15}};

    void Init();
    void ShowRateWindow(int floorID, int lv);
    /// The store's own review prompt (which may or may not appear).
    void ShowRate();

private:
    void OnShowRate(const SendArgs& args);
};
