/*
 * Lets the developer console buy shop items and inspect the shop. The buy command finds the item
 * by id, checks its condition, buys through ShopMgr and answers with the item's data and the
 * resulting balances. The state section lists the items with the same fields through ItemJson,
 * adding whether each can be bought now.
 */
#include "game/progression/shop/ShopConsole.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/DevConsole.h"
#include "engine/core/Text.h"
#include "game/economy/CurrencyMgr.h"
#include "game/progression/shop/ShopMgr.h"

namespace {

using nlohmann::json;

json ItemJson(const ShopItemInfo& info) {
    const RefShop& ref = *info.refShop;
    return json{{"itemId", ref.ItemId},
                {"itemType", EnumName(ref.ItemType)},
                {"unLockType", EnumName(ref.UnLockType)},
                {"price", ref.Param},
                {"value", ref.Value},
                {"desc", ref.Desc}};
}

json ShopState() {
    const auto& mgr = ShopMgr::Instance();
    json items = json::array();
    // Time warps come first, then boosts; a new item type has to be added here to appear in the
    // state.
    for (const ItemType type : {ItemType::TimeWarp, ItemType::Boost})
        for (const auto& info : mgr.GetTypeList(type)) {
            json item = ItemJson(info);
            item["canUnLock"] = info.CanUnLock();
            items.push_back(item);
        }
    return json{{"diamond", CurrencyMgr::Instance().Diamond()}, {"items", items}};
}

} // namespace

void RegisterShopConsole() {
    auto& console = engine::DevConsole::Get();
    console.RegisterOp("shop.buy", "ITEMID: buy a shop item for its price, as its buy button does",
                       [](const engine::ConsoleArgs& args) {
                           // A wrong number of arguments and an id that does not parse both end as
                           // an empty optional, so one usage message covers them.
                           const auto id = args.size() == 1 ? engine::ParseInt32(args[0]) : std::nullopt;
                           if (!id) return engine::ConsoleError("usage: shop.buy ITEMID");
                           auto& mgr = ShopMgr::Instance();
                           const ShopItemInfo* info = mgr.GetItemInfo(*id);
                           if (info == nullptr) return engine::ConsoleError("no shop item " + args[0]);
                           auto& currency = CurrencyMgr::Instance();
                           // Taken before the purchase, as the answer reports the difference.
                           const double gold = currency.Gold();
                           json answer = ItemJson(*info);
                           const bool ok = info->CanUnLock();
                           if (ok) mgr.TryUnLockItem(*id);
                           answer["ok"] = ok;
                           if (!ok) answer["error"] = "condition not met";
                           // This is the change in coins, not the price: 100 before and 350 after
                           // gives 250, and a refused purchase gives 0.
                           answer["paid"] = currency.Gold() - gold;
                           answer["gold"] = currency.Gold();
                           answer["diamond"] = currency.Diamond();
                           return answer;
                       });
    console.RegisterState("shop", ShopState);
}
