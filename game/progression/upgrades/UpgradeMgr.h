// Research upgrades: the bonuses that raise the economy's multipliers, by kind and factory.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/frame/RefDataTypes.h"
#include "game/frame/Singleton.h"
#include "game/progression/upgrades/UpgradeInfo.h"

/// Owns every research upgrade the player can buy: one common instance per factory of its world for each
/// coin row, one epic instance for each diamond row. The floors, the factory manager, the income manager,
/// the golden-ship offers and the fly rewards ask it for the summed bonus of a kind; levels are saved the
/// moment they change.
class UpgradeMgr : public Singleton<UpgradeMgr> {
  public:
    using InfoList = std::vector<UpgradeInfo*>;

    /// Builds every instance from the research table and reads its saved level.
    void Init();
    bool HasInit() const { return m_hasInit; }

    /// Epic: every epic instance. Common: the current factory's instances. Both in table order; empty for a
    /// type without rows.
    InfoList GetTypeList(UpgradeType type) const;
    /// The summed bonus of a kind for a factory (its own common levels and every epic level); minutes for
    /// AutoCollectTime and BoostTime. The floors use 1 + bonus.
    float GetProfit(ProfitType type, int factoryID) const;
    /// How many upgrades of the current factory (and epic ones) the player can afford now.
    int GetCanUpgradeCount() const;
    /// A new world: every level back to 0 (and saved).
    void Reset();

    /// Every instance, in build order (table order; common rows once per factory).
    const std::vector<std::unique_ptr<UpgradeInfo>>& All() const { return m_all; }

  private:
    friend class Singleton<UpgradeMgr>;
    UpgradeMgr() = default;

    std::vector<std::unique_ptr<UpgradeInfo>> m_all;
    std::map<UpgradeType, InfoList> upgradeDic;
    bool m_hasInit = false;
};
