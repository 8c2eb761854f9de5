/*
 * Gives the developer console a dump of the harbour levels and a command that buys one of them.
 * The dump walks world, facility and property and reads the values live from LVMgr. The command
 * checks its words, finds the property through LVMgr and pays through LVInfo::Upgrade, so a
 * console purchase saves, charges and notifies as any other paid upgrade does.
 */
#include "game/progression/levelgroups/LVConsole.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/DevConsole.h"
#include "engine/core/Text.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryMgr.h"
#include "game/progression/levelgroups/LVMgr.h"

namespace {

using nlohmann::json;

json InfoJson(const LVInfo& info) {
    const RefLv& row = *info.refLv;
    return json{{"type", EnumName(row.ProfitType)},
                {"lv", info.Lv()},
                {"max", row.Max},
                {"cost", info.GetCost()},
                {"currency", EnumName(row.currencyType)},
                {"preCondition", info.PreCondition()},
                {"canUpgrade", info.CanUpgrade()},
                {"value", info.GetDescValue()},
                {"desc", info.GetDesc()}};
}

json GroupJson(const LVInfoGroup& group) {
    json list = json::array();
    for (const auto& info : group.lVInfos)
        list.push_back(InfoJson(*info));
    // The name is the group's tag, so the tower and the fish processing both read Build; the key
    // LVState puts the group under tells them apart.
    return json{{"name", EnumName(group.Name)}, {"canUpgrade", group.HasEnyCanUpgrade()}, {"levels", list}};
}

json LVState() {
    const auto& mgr = LVMgr::Instance();
    json worlds = json::array();
    for (int number = 1; number <= LVMgr::kWorldCount; ++number) {
        // No null check is needed because kWorldCount is also the number of worlds LVMgr::Init
        // builds before it registers this section.
        const LVInfoWorld* world = mgr.GetLVInfoWorld(number);
        worlds.push_back(json{{"world", number},
                              {"tower", GroupJson(world->ObservationTowerGroup)},
                              {"towBoats", GroupJson(world->TowBoadGroup)},
                              {"fish", GroupJson(world->FishInfoGroup)}});
    }
    return json{{"current", FactoryMgr::Instance().CurFactoryID()}, {"worlds", worlds}};
}

json Up(const engine::ConsoleArgs& args) {
    const char* usage = "usage: lv.up WORLD TYPE";
    // A wrong word count leaves world empty just as a bad number does, so both end in the usage
    // text and args[1] is read only when it exists.
    const auto world = args.size() == 2 ? engine::ParseInt32(args[0]) : std::nullopt;
    if (!world) return engine::ConsoleError(usage);
    if (*world < 1 || *world > LVMgr::kWorldCount) return engine::ConsoleError("no world " + args[0]);
    LVProfitType type = LVProfitType::None;
    if (!TryParseEnum(args[1], type) || type == LVProfitType::None)
        return engine::ConsoleError("no level type " + args[1]);
    LVInfo* info = LVMgr::Instance().GetLVInfo(*world, type);
    if (info == nullptr) return engine::ConsoleError("no " + args[1] + " level in world " + args[0]);
    // The level window's refusals: a full level, a part not built yet, a price the player cannot pay.
    if (info->IsMax()) return engine::ConsoleError("at the top level");
    if (!info->PreCondition())
        return engine::ConsoleError("needs " + EnumName(info->refLv->PreCondition) + " first");
    // With the two checks above passed, what CanUpgrade adds is the comparison of price and purse.
    if (!info->CanUpgrade()) return engine::ConsoleError("cannot afford");
    info->Upgrade(false);
    // Taken after the upgrade, so lv is the new level and cost the price of the one after it.
    json answer = InfoJson(*info);
    answer["world"] = *world;
    answer["gold"] = CurrencyMgr::Instance().Gold();
    answer["diamond"] = CurrencyMgr::Instance().Diamond();
    return answer;
}

} // namespace

void RegisterLVConsole() {
    auto& console = engine::DevConsole::Get();
    console.RegisterOp(
        "lv.up",
        "WORLD TYPE: one level of a harbour facility (e.g. 1 TowBoad_Num), as the level window buys it", Up);
    console.RegisterState("lv", LVState);
}
