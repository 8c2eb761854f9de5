/*
 * Exposes the mission slots to the developer console as JSON, as a state section and as a command
 * that collects a reward. Both reach the slots through MissionMgr and describe them with
 * SlotState. The command takes the same CompleteMission path as the collect button, so payment,
 * refill and messages follow as in play.
 */
#include "game/progression/missions/MissionConsole.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/DevConsole.h"
#include "game/economy/CurrencyMgr.h"
#include "game/frame/EnumNames.h"
#include "game/progression/missions/MissionMgr.h"

namespace {

using nlohmann::json;

json SlotState(const MissionInfo& info) {
    return json{{"slot", info.MissionIndex},
                {"dataId", info.DataID},
                {"type", EnumName(info.MissionType)},
                {"cur", info.CurValue()},
                {"target", info.TargetValue()},
                {"reward", info.Reward},
                {"canComplete", info.CanComplete()},
                {"desc", info.GetText()}};
}

json MissionsState() {
    const auto& mgr = MissionMgr::Instance();
    json slots = json::array();
    for (const auto& info : mgr.CurMissionList()) slots.push_back(SlotState(*info));
    return json{{"completeCount", mgr.CompleteCount()}, {"slots", slots}};
}

json Claim(const engine::ConsoleArgs& args) {
    // The -1 matters: from_chars leaves it untouched for empty or overflowing text, and the lookup
    // below then finds no slot. Text such as "1x" stops short of the end and gets the usage error.
    int slot = -1;
    if (args.size() != 1 ||
        std::from_chars(args[0].data(), args[0].data() + args[0].size(), slot).ptr != args[0].data() + args[0].size())
        return engine::ConsoleError("usage: mission.claim SLOT");
    MissionInfo* info = MissionMgr::Instance().GetMissionInfo(slot);
    if (info == nullptr) return engine::ConsoleError("no mission slot " + args[0]);
    if (!info->CanComplete()) return engine::ConsoleError("mission " + args[0] + " is not complete");
    // Completing refills this same MissionInfo, so the old reward is copied first; the slot
    // returned below already describes the next mission.
    const int reward = info->Reward;
    info->CompleteMission();
    return json{{"reward", reward}, {"diamond", CurrencyMgr::Instance().Diamond()}, {"slot", SlotState(*info)}};
}

} // namespace

void RegisterMissionConsole() {
    auto& console = engine::DevConsole::Get();
    console.RegisterOp("mission.claim", "SLOT: collect the diamonds of a complete mission (slot 0 to 2)", Claim);
    console.RegisterState("missions", MissionsState);
}
