// One research upgrade of one factory (or of the whole game): its level, price and bonus.
#pragma once

#include <string>

#include "game/frame/RefUpgrade.h"

/// A research row as the player owns it. A common row exists once per factory and is paid in coins, its
/// price climbing steeply with the factory's number; an epic row exists once for the whole game
/// (`FactoryID` 0) and is paid in diamonds. Each level adds the row's `Profit` to one kind of bonus.
class UpgradeInfo {
  public:
    /// How much more of the factory's income a common research level costs than the level before.
    static constexpr double kResearchMinuteGrowth = 1.6;
    UpgradeInfo(const RefUpgrade& row, int factoryID);

    const RefUpgrade* refUpgrade; ///< the table row, shared and read-only
    int FactoryID;                ///< the factory this instance belongs to; 0 for an epic row

    int Lv() const { return m_lv; }
    /// Keeps the level and writes it to the store at once.
    void SetLv(int value);
    /// The save key "{Index}_{FactoryID}_UpgradeLv".
    std::string SaveKey() const;

    bool IsMax() const { return m_lv >= refUpgrade->Max; }
    float GetLvProgress() const;
    /// The price of the next level: diamonds for an epic row, coins for a common one.
    double GetCost() const;
    /// Not at the top level and the player holds the price in the row's currency.
    bool CanUpgrade() const;
    /// The bonus of `lv` levels, or of the current level when `lv` is 0.
    float GetProfit(int lv) const;
    /// The bonus of `lv` levels (0: current) as the player reads it, e.g. "+25%" or "+2 min".
    std::string GetProfitStr(int lv) const;
    /// The row's world is 0 (every world) or the world being played.
    bool IsUnLock() const;
    /// 1 when a free level for a video is on offer: videos left today, unlocked, not maxed, not affordable.
    int CanFreeUpgradeCount() const;
    /// One level up; paid unless free. The caller checks CanUpgrade() first.
    void Upgrade(bool isFree);

    /// The text of a bonus value of the given kind; empty for an unknown kind.
    static std::string ProfitText(ProfitType type, float value);

  private:
    int m_lv = 0;
};
