/*
 * Builds and owns the research instances and sums their bonuses for the rest of the economy. m_all
 * holds the objects, while upgradeDic sorts plain pointers to them by type for the lists. Init()
 * has to run before the queries return anything, and it needs the research and world tables
 * loaded. Queries without a factory argument follow the factory on screen.
 */
#include "game/progression/upgrades/UpgradeMgr.h"

#include "game/economy/BalanceBot.h"
#include "game/economy/FactoryMgr.h"
#include "game/frame/RefUpgrade.h"
#include "game/frame/RefWorld.h"
#include "game/progression/upgrades/UpgradeConsole.h"

void UpgradeMgr::Init() {
    // The balance timeline shows what the cheapest research of the factory on screen costs.
    BalanceBot::AddProbe("research_cost", [] {
        // Zero doubles as "none found yet", so the probe reports 0 when every row is at its top
        // level.
        double cheapest = 0.0;
        for (const UpgradeInfo* info : UpgradeMgr::Instance().GetTypeList(UpgradeType::Common))
            if (info != nullptr && !info->IsMax() && (cheapest == 0.0 || info->GetCost() < cheapest))
                cheapest = info->GetCost();
        return cheapest;
    });
    // This destroys the old instances, so pointers taken from All() or GetTypeList() before a
    // repeated Init() are no longer valid.
    m_all.clear();
    upgradeDic.clear();
    for (const auto& [index, row] : RefUpgrade::cacheMap) {
        InfoList& list = upgradeDic[row->UpgradeType];
        if (row->UpgradeType == UpgradeType::Epic) {
            m_all.push_back(std::make_unique<UpgradeInfo>(*row, 0));
            // The plain pointer stays good while m_all grows, since growing moves the unique_ptr
            // and not the object.
            list.push_back(m_all.back().get());
            continue;
        }
        // A common row exists once for every factory up to the end of its world.
        const RefWorld* world = RefWorld::GetRef(row->WorldID);
        if (world == nullptr) continue;
        // Counts from factory 1, not from the world's first: an EndFactory of 5 gives five
        // instances, each with its own saved level.
        for (int factory = 1; factory <= world->EndFactory; ++factory) {
            m_all.push_back(std::make_unique<UpgradeInfo>(*row, factory));
            list.push_back(m_all.back().get());
        }
    }
    m_hasInit = true;
    RegisterUpgradeConsole();
}

UpgradeMgr::InfoList UpgradeMgr::GetTypeList(UpgradeType type) const {
    const auto it = upgradeDic.find(type);
    if (it == upgradeDic.end()) return {};
    if (type != UpgradeType::Common) return it->second;
    const int current = FactoryMgr::Instance().CurFactoryID();
    InfoList list;
    for (UpgradeInfo* info : it->second)
        if (info->FactoryID == current) list.push_back(info);
    return list;
}

// Common levels of 2 at Profit 0.25 and an epic level of 1 at 0.1 sum to 0.6. It reads levels and
// never prices, which matters because GetCost() calls it.
float UpgradeMgr::GetProfit(ProfitType type, int factoryID) const {
    float sum = 0.0f;
    for (const auto& info : m_all) {
        if (info->FactoryID != factoryID && info->FactoryID != 0) continue;
        if (info->refUpgrade->ProfitType != type) continue;
        sum += info->refUpgrade->Profit * static_cast<float>(info->Lv());
    }
    return sum;
}

// Each row is tested against the full balance: with 100 coins, two rows at 60 both count, though
// only one can be bought.
int UpgradeMgr::GetCanUpgradeCount() const {
    const int current = FactoryMgr::Instance().CurFactoryID();
    int count = 0;
    for (const auto& info : m_all)
        if ((info->FactoryID == current || info->FactoryID == 0) && info->CanUpgrade()) ++count;
    return count;
}

void UpgradeMgr::Reset() {
    // The instances stay in place, so lists already handed out remain valid and show level 0.
    for (const auto& info : m_all) info->SetLv(0);
}
