/*
 * Gives the developer console a way to read and claim production goals. The state section is built
 * from AchievementMgr each time State runs, and it lists goals only for the factory that
 * FactoryMgr reports as current, while profits cover every factory that has goals. A claim
 * searches that same current list and goes through AchievementData::Complete, so it saves and
 * announces just as a claim in the window does.
 */
#include "game/progression/achievements/AchievementConsole.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/DevConsole.h"
#include "game/economy/FactoryMgr.h"
#include "game/frame/EnumNames.h"
#include "game/progression/achievements/AchievementMgr.h"

namespace {

using nlohmann::json;

json GoalState(const AchievementData& data) {
    return json{{"id", data.refAchievement->Index},
                {"productId", data.refAchievement->ProductID},
                {"cur", data.CurValue()},
                {"target", data.GetCondition()},
                {"state", data.State() == AchievementState::Complete ? "Complete"
                          : data.State() == AchievementState::Skip   ? "Skip"
                                                                     : "Doing"},
                {"canComplete", data.CanComplete()},
                {"profit", data.refAchievement->Profit}};
}

json State() {
    const auto& mgr = AchievementMgr::Instance();
    const int factory = FactoryMgr::Instance().CurFactoryID();
    json goals = json::array();
    for (const AchievementData* data : mgr.GetDataList())
        goals.push_back(GoalState(*data));
    // JSON object keys are strings, so each factory number is turned into text.
    json profits = json::object();
    for (const auto& [id, info] : mgr.InfoDic())
        profits[std::to_string(id)] = info->TotalProfit;
    return json{{"factory", factory},
                {"canCompleteCount", mgr.GetCanCompleteCount()},
                {"profit", mgr.GetProfit(factory)},
                {"profits", profits},
                {"goals", goals}};
}

json Claim(const engine::ConsoleArgs& args) {
    int id = -1;
    // The whole argument must be read as a number: "12x" stops at the x and gets the usage line. A
    // number too large for int is read to its end but leaves id at -1, so the search runs for -1.
    if (args.size() != 1 || std::from_chars(args[0].data(), args[0].data() + args[0].size(), id).ptr !=
                                args[0].data() + args[0].size())
        return engine::ConsoleError("usage: achievement.claim ID");
    for (AchievementData* data : AchievementMgr::Instance().GetDataList()) {
        if (data->refAchievement->Index != id) continue;
        // Tested before CanComplete, which is false for a claimed goal too and would give the
        // wrong reason.
        if (data->State() == AchievementState::Complete)
            return engine::ConsoleError("achievement " + args[0] + " is claimed");
        if (!data->CanComplete())
            return engine::ConsoleError("achievement " + args[0] + " has not reached its target");
        data->Complete();
        json answer = GoalState(*data);
        // Complete has already summed the factory's profit again, so this answer includes the goal
        // just claimed.
        answer["factoryProfit"] = AchievementMgr::Instance().GetProfit(data->achInfo->FactoryID);
        return answer;
    }
    return engine::ConsoleError("no achievement " + args[0] + " in this factory");
}

} // namespace

void RegisterAchievementConsole() {
    auto& console = engine::DevConsole::Get();
    console.RegisterOp("achievement.claim",
                       "ID: claim a goal of the factory on screen that reached its target", Claim);
    console.RegisterState("achievements", State);
}
