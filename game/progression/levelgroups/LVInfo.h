// One levelled property of a harbour facility in one world: its level, price and precondition.
#pragma once

#include <string>

#include "game/frame/RefLv.h"

class LVInfoGroup;

/// A property the player levels for one world's facility, such as how many tow boats the pier has or how
/// much a fish sells for. Its level is saved under "LVInfo_{type}_{world index}_{MulIndex}" the moment it
/// changes; a stored level outside `InitLV`..`Max` is read as the nearest end of that range (and logged),
/// never trusted. Coin prices climb by a power of ten per level and by about 10^5 per world.
class LVInfo {
  public:
    LVInfo(const RefLv& row, LVInfoGroup& group, int worldIndex);

    const RefLv* refLv;       ///< the table row, shared by all eight worlds
    LVInfoGroup* BelongGroup; ///< the facility this property belongs to
    int WorldIndex;           ///< 0 to 7: the world (factory) number - 1
    int MulIndex = 0;         ///< always 0; part of the save key

    int Lv() const { return m_lv; }
    /// Keeps the level and writes it to the store at once.
    void SetLv(int value);
    /// "LVInfo_{0}_{1}_{2}" with the profit type's name, the world index and MulIndex.
    std::string SaveKey() const;

    int GetMaxLv() const { return refLv->Max; }
    bool IsMax() const { return m_lv >= refLv->Max; }
    /// Level 0: the facility part is not built yet.
    bool IsWaitBuild() const { return m_lv == 0; }
    float GetLvProgress() const;
    /// No precondition, or the sibling property it names is above level 0.
    bool PreCondition() const;
    /// The price of the next level in the row's currency (0 for a free first level).
    double GetCost() const;
    /// Not at the top, the precondition holds and the player holds the price.
    bool CanUpgrade() const;
    /// One level up, paid unless free, then `LVInfoUp`. Affordability is the caller's check (CanUpgrade).
    void Upgrade(bool isFree);
    int GetDescValue() const;
    /// The row's description in the current language with GetDescValue() in it.
    std::string GetDesc() const;
    /// A coin price within one minute of the current factory's floor income (a free level for a video is
    /// worth offering); always false for a diamond price.
    bool CostBelowFlyReward() const;

  private:
    int m_lv = 0;
};
