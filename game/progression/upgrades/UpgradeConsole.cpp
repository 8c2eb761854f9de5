/*
 * Lets a developer read the research state and buy levels from the console. Buy() finds the row
 * for the factory on screen, checks it, and then raises the level through UpgradeInfo, so prices,
 * saving and the refresh message work as in play. UpgradesState() and Buy() both describe a row
 * with RowJson(), which gives their answers the same fields.
 */
#include "game/progression/upgrades/UpgradeConsole.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/DevConsole.h"
#include "engine/core/Text.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryMgr.h"
#include "game/services/MyAdManager.h"
#include "game/services/NoAdsMgr.h"
#include "game/progression/upgrades/UpgradeMgr.h"

namespace {

using nlohmann::json;

/// The instance of a table row the player sees now: the current factory's for a common row.
UpgradeInfo* FindRow(int index) {
    // Common rows share one Index across factories, so the factory must match too; epic rows carry
    // factory 0. Null when the index is unknown or the row has no instance for this factory.
    const int current = FactoryMgr::Instance().CurFactoryID();
    for (const auto& info : UpgradeMgr::Instance().All())
        if (info->refUpgrade->Index == index && (info->FactoryID == current || info->FactoryID == 0))
            return info.get();
    return nullptr;
}

// Passing 0 to the profit calls asks for the current level, so a row not yet bought reports a
// profit of 0. "cost" is the price of the next level, and "canUpgrade" does not take "unlocked"
// into account.
json RowJson(const UpgradeInfo& info) {
    const RefUpgrade& row = *info.refUpgrade;
    return json{{"index", row.Index},
                {"type", EnumName(row.UpgradeType)},
                {"factory", info.FactoryID},
                {"profitType", EnumName(row.ProfitType)},
                {"lv", info.Lv()},
                {"max", row.Max},
                {"cost", info.GetCost()},
                {"canUpgrade", info.CanUpgrade()},
                {"unlocked", info.IsUnLock()},
                {"free", info.CanFreeUpgradeCount()},
                {"profit", info.GetProfit(0)},
                {"profitText", info.GetProfitStr(0)}};
}

json UpgradesState() {
    auto& mgr = UpgradeMgr::Instance();
    const int current = FactoryMgr::Instance().CurFactoryID();
    json common = json::array();
    // GetTypeList() has already narrowed common rows to the current factory, the one the profits
    // below are summed for.
    for (const UpgradeInfo* info : mgr.GetTypeList(UpgradeType::Common)) common.push_back(RowJson(*info));
    json epic = json::array();
    for (const UpgradeInfo* info : mgr.GetTypeList(UpgradeType::Epic)) epic.push_back(RowJson(*info));
    json profits = json::object();
    for (const auto& [type, name] : EnumTraits<ProfitType>::members)
        profits[std::string(name)] = mgr.GetProfit(type, current);
    const auto& caps = NoAdsMgr::Instance();
    const int limit = caps.GetMaxLimitCount(AdType::FreeUpgrade);
    return json{{"factory", current},
                {"canUpgradeCount", mgr.GetCanUpgradeCount()},
                {"freeAdsLeft", limit - caps.GetRewardPlusCount(AdType::FreeUpgrade)},
                {"freeAdsLimit", limit},
                {"profits", profits},
                {"common", common},
                {"epic", epic}};
}

json Buy(const engine::ConsoleArgs& args) {
    const char* usage = "usage: upgrade.buy INDEX [ad]";
    // The empty check comes first, as args[0] exists only when an argument was given. Text that is
    // no number leaves index empty and ends in the usage error.
    const auto index = args.empty() ? std::nullopt : engine::ParseInt32(args[0]);
    if (!index || args.size() > 2 || (args.size() == 2 && args[1] != "ad")) return engine::ConsoleError(usage);
    UpgradeInfo* info = FindRow(*index);
    if (info == nullptr) return engine::ConsoleError("no upgrade " + args[0] + " in this factory");
    if (info->IsMax()) return engine::ConsoleError("at the top level");
    if (args.size() == 2) {
        // As the row's free button: a level for a watched video, while one is on offer.
        if (info->CanFreeUpgradeCount() == 0) return engine::ConsoleError("no free level on offer");
        // The level rises in the reward callback, not here, so the answer describes the row as it
        // stands and says only that the video was requested.
        MyAdManager::Instance().ShowRewardAD(AdType::FreeUpgrade, [info] { info->Upgrade(true); });
        json answer = RowJson(*info);
        answer["video"] = "requested";
        return answer;
    }
    // Upgrade() takes the price without checking it, and CanUpgrade() does not look at the row's
    // world, so both tests are needed before paying.
    if (!info->IsUnLock()) return engine::ConsoleError("locked in this world");
    if (!info->CanUpgrade()) return engine::ConsoleError("cannot afford");
    info->Upgrade(false);
    // Built after the purchase: it shows the new level and the price of the one after it.
    json answer = RowJson(*info);
    answer["gold"] = CurrencyMgr::Instance().Gold();
    answer["diamond"] = CurrencyMgr::Instance().Diamond();
    return answer;
}

} // namespace

void RegisterUpgradeConsole() {
    auto& console = engine::DevConsole::Get();
    console.RegisterOp("upgrade.buy", "INDEX [ad]: one research level, for its price or for a rewarded video", Buy);
    console.RegisterState("upgrades", UpgradesState);
}
