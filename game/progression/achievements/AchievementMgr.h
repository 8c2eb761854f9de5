// Achievements: the production goals of every factory, their counts, and the canal profit claimed goals give.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/frame/BroadcastCallBack.h"
#include "game/frame/Singleton.h"
#include "game/progression/achievements/AchievementInfo.h"

/// Every row of the achievement table becomes a goal of each factory from 1 to the end of the row's world,
/// its target growing with the factory's number. Each boat a floor turns out (`AddAchievement`) counts
/// towards its factory's goals; a goal that reaches its target waits to be claimed in the achievements
/// window, and each claim adds the row's Profit to that factory's canal profit: its floors' gain is
/// multiplied by 1 + the claimed sum. The counts are written on SaveGame, the claims at once.
class AchievementMgr : public Singleton<AchievementMgr> {
  public:
    /// Builds every factory's goals from the table and the store.
    void InitDic();
    /// Listens for SaveGame and AddAchievement, and registers the console.
    void InitMsg();
    void Clear() {}

    /// The claimed sum of a factory, 0 when it has no goals.
    float GetProfit(int factoryID) const;
    /// The goals of the factory on screen, in table order.
    std::vector<AchievementData*> GetDataList() const;
    /// Goals of the factory on screen that have reached their target and wait to be claimed.
    int GetCanCompleteCount() const;
    AchievementInfo* GetInfo(int factoryID) const;
    const std::map<int, std::unique_ptr<AchievementInfo>>& InfoDic() const { return infoDic; }

    void SaveData();
    /// A new world: every goal of every factory counts from 0 again, no bonus left.
    void Reset();

  private:
    friend class Singleton<AchievementMgr>;
    AchievementMgr() = default;

    void OnAddAchievement(const SendArgs& args);

    std::map<int, std::unique_ptr<AchievementInfo>> infoDic;
};
