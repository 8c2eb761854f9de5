/*
 * Exposes hiring and levelling of CEOs to the console under the same conditions the game checks.
 * Each command tests its conditions in turn, so a refusal names its reason, and the change itself
 * is left to `CEOMgr` or `CEOInfo`. Successful answers carry the CEO's state read after the call.
 * The `ceo` state section gathers the manager's totals, the video allowance and all CEOs without
 * changing them.
 */
#include "game/progression/ceo/CEOConsole.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/DevConsole.h"
#include "game/economy/CurrencyMgr.h"
#include "game/frame/EnumNames.h"
#include "game/progression/ceo/CEOMgr.h"
#include "game/services/MyAdManager.h"
#include "game/services/NoAdsMgr.h"

namespace {

using nlohmann::json;

json CEOState(const CEOInfo& info) {
    json skills = json::array();
    // `add` is the raw bonus at the current level, 0 before hiring, while `text` is the display
    // form, which shows the first level's value for a CEO not yet hired.
    for (const RefCEOSkill* skill : info.skillList)
        skills.push_back(json{{"type", EnumName(skill->CEOSkillType)},
                              {"add", info.GetSkillAddition(*skill)},
                              {"text", info.GetSkillValueText(*skill)}});
    return json{{"index", info.refCEO->Index},
                {"name", info.GetName()},
                {"lv", info.Lv()},
                {"isMax", info.IsMax()},
                {"cost", info.GetCost()},
                {"canUpgrade", info.CanUpgrade()},
                {"skills", skills}};
}

json State() {
    const auto& mgr = CEOMgr::Instance();
    json ceos = json::array();
    for (const auto& info : mgr.InfoList())
        ceos.push_back(CEOState(*info));
    json additions = json::object();
    // Every skill kind gets a key, including those no hired CEO raises.
    for (const auto& [kind, name] : EnumTraits<CEOSkillType>::members)
        additions[std::string(name)] = mgr.GetTypeAddition(kind);
    const auto& caps = NoAdsMgr::Instance();
    return json{{"hireCount", mgr.HireCount()},
                {"hireCost", mgr.GetHireCost(0)},
                {"canHire", mgr.CanHire(0)},
                {"hasLock", mgr.HasCEOLock()},
                {"additions", additions},
                {"videosLeft", caps.GetMaxLimitCount(AdType::CEO) - caps.GetRewardPlusCount(AdType::CEO)},
                {"videoLimit", caps.GetMaxLimitCount(AdType::CEO)},
                {"ceos", ceos}};
}

json Hire(const engine::ConsoleArgs& args) {
    if (!args.empty()) return engine::ConsoleError("usage: ceo.hire");
    auto& mgr = CEOMgr::Instance();
    if (!mgr.HasCEOLock()) return engine::ConsoleError("every CEO is hired");
    // Read before the hire, because the price depends on the hires so far and would afterwards be
    // that of the next one.
    const double cost = mgr.GetHireCost(0);
    if (!mgr.CanHire(0)) return engine::ConsoleError("Not much diamonds");
    CEOInfo* hired = mgr.RandomHire(false);
    if (hired == nullptr) return engine::ConsoleError("no CEO was hired");
    return json{{"paid", cost}, {"diamond", CurrencyMgr::Instance().Diamond()}, {"ceo", CEOState(*hired)}};
}

json Up(const engine::ConsoleArgs& args) {
    int index = -1;
    const bool ad = args.size() == 2 && args[1] == "ad";
    // The whole word must be consumed, so "3x" is a usage error. A number too large for an int is
    // consumed but leaves `index` at -1, and the lookup below decides.
    if (args.empty() || args.size() > 2 || (args.size() == 2 && !ad) ||
        std::from_chars(args[0].data(), args[0].data() + args[0].size(), index).ptr !=
            args[0].data() + args[0].size())
        return engine::ConsoleError("usage: ceo.up INDEX [ad]");
    CEOInfo* info = CEOMgr::Instance().GetInfo(index);
    if (info == nullptr) return engine::ConsoleError("no CEO " + args[0]);
    // Level 0 has to go through hiring: `Upgrade` itself does not refuse it, and `GetCost` would
    // ask two diamonds less than the row's Cost.
    if (info->Lv() < 1) return engine::ConsoleError("CEO " + args[0] + " is not hired");
    if (info->IsMax()) return engine::ConsoleError("CEO " + args[0] + " is at the top level");
    if (ad) {
        // The row offers its video only while the diamonds are short, as the video button does.
        if (info->CanUpgrade()) return engine::ConsoleError("no video level on offer");
        if (NoAdsMgr::Instance().IsMaxRewardPlusCount(AdType::CEO))
            return engine::ConsoleError("Please wait AD count reset!");
        // The level is granted when the callback runs, free of diamonds. `Upgrade` checks the top
        // level again then, since the CEO may have risen in the meantime.
        MyAdManager::Instance().ShowRewardAD(AdType::CEO, [info] { info->Upgrade(true); });
        // This state may still show the old level, hence "requested" rather than a price paid.
        json answer = CEOState(*info);
        answer["video"] = "requested";
        return answer;
    }
    if (!info->CanUpgrade()) return engine::ConsoleError("Not much diamonds");
    // The cost follows the level, so it is taken first: with a Cost of 10, going from level 1 to 2
    // costs 10, but `GetCost` returns 12 afterwards.
    const double cost = info->GetCost();
    info->Upgrade(false);
    json answer = CEOState(*info);
    answer["paid"] = cost;
    answer["diamond"] = CurrencyMgr::Instance().Diamond();
    return answer;
}

} // namespace

// The handlers hold no state and look the managers up on each call, so registration itself does
// not touch `CEOMgr`.
void RegisterCEOConsole() {
    auto& console = engine::DevConsole::Get();
    console.RegisterOp("ceo.hire",
                       "hire a CEO, as the hire button: the first is free, then 20 diamonds per hire so far",
                       Hire);
    console.RegisterOp("ceo.up", "INDEX [ad]: one level of a hired CEO for diamonds, or for a video", Up);
    console.RegisterState("ceo", State);
}
