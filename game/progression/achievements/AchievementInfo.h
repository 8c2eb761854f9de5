// The production goals of one factory and the canal profit its claimed goals bring.
#pragma once

#include <memory>
#include <vector>

#include "game/progression/achievements/AchievementData.h"

/// Every goal of one factory, in table order, and the sum of the Profit of those claimed, which the
/// factory's floors add to their gain factor.
class AchievementInfo {
  public:
    explicit AchievementInfo(int factoryID) : FactoryID(factoryID) {}

    int FactoryID = 0;
    std::vector<std::unique_ptr<AchievementData>> dataList;
    float TotalProfit = 0.0f;

    void InitAchievement(const RefAchievement& row);
    void AddAchievement(AchievementType type, int productID, int value);
    /// Sums the claimed goals again; announces AchievementProfitChange when the sum moved.
    void CheckProfit();
    void SaveData() const;
    void Reset();
};
