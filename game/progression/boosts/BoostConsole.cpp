/*
 * Lets a developer drive boosts from the console and answers in JSON. A boost command resolves its
 * first argument to a row, changes the backpack or the countdown through `BoostMgr` or the row
 * itself, then reports the row as it stands afterwards. The time warp needs no row and goes
 * straight to the manager. The `boost` state section reads the same singletons and changes
 * nothing. Rows exist once `BoostMgr::Init` has built them, and that call also registers these
 * commands.
 */
#include "game/progression/boosts/BoostConsole.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/DevConsole.h"
#include "engine/core/Text.h"
#include "game/economy/CurrencyMgr.h"
#include "game/frame/RefBoost.h"
#include "game/frame/TimeMgr.h"
#include "game/progression/boosts/BoostMgr.h"

namespace {

using nlohmann::json;

/// The boost row named by a row index ("1") or by a strength ("Boost_x2", its first row).
BoostInfo* FindRow(const std::string& word) {
    auto& mgr = BoostMgr::Instance();
    // A word that parses as a number is settled here, so an unknown index gives null and is not
    // tried as a strength.
    if (const auto index = engine::ParseInt32(word)) return mgr.GetInfo(*index);
    BoostType type{};
    if (!TryParseEnum(word, type)) return nullptr;
    // Several rows may share a strength; the list is in table order, so the earliest one wins.
    for (const auto& info : mgr.infoList)
        if (info->refBoost->BoostType == type) return info.get();
    return nullptr;
}

json RowJson(const BoostInfo& info) {
    return json{{"index", info.index},
                {"type", EnumName(info.refBoost->BoostType)},
                {"multiple", info.refBoost->Multiple},
                {"seconds", info.refBoost->Time},
                {"backpack", info.BoostBackpack()}};
}

json BoostState() {
    const auto& mgr = BoostMgr::Instance();
    // One reading of the clock serves the whole list, so the seconds left of different strengths
    // can be compared.
    const std::int64_t now = TimeMgr::Instance().GetTimeStamp(true);
    json timers = json::array();
    for (const auto& timer : mgr.timerList) {
        // The end stamp stays in the past once a countdown is over, so the difference can be
        // negative: an end of 1000 read at 1030 gives -30, shown as 0. `inUse` changes when the
        // timer counts, about once a second, and can still be true at that moment.
        const std::int64_t left = timer->TotalTime() - now;
        timers.push_back({{"type", EnumName(timer->type)},
                          {"multiple", timer->multiple},
                          {"inUse", timer->inUse},
                          {"secondsLeft", left > 0 ? left : 0},
                          {"totalTime", timer->TotalTime()},
                          {"lastTime", timer->LastTime()},
                          {"leftAtLastSave", timer->GetChange()}});
    }
    json rows = json::array();
    for (const auto& info : mgr.infoList)
        rows.push_back(RowJson(*info));
    // Without a running boost there is no text, and the field is an explicit JSON null instead of
    // being left out.
    const auto des = mgr.GetBoostMulDes();
    return json{{"totalMul", mgr.GetTotalMul()},
                {"mulDes", des ? json(*des) : json(nullptr)},
                {"showFly", mgr.IsShowFly},
                {"flySeconds", mgr.curShowFlyTime},
                {"timers", timers},
                {"backpack", rows}};
}

// A null result means success, with `info` pointing at the row; anything else is the error to hand
// back. Callers must test the result before they touch `info`, which is null when the row is
// unknown.
json Row(const engine::ConsoleArgs& args, const char* usage, BoostInfo*& info) {
    if (args.empty()) return engine::ConsoleError(usage);
    info = FindRow(args[0]);
    if (info == nullptr) return engine::ConsoleError("no boost row " + args[0]);
    return nullptr;
}

// Call it after the change, since it reads the backpack, the multiplier and the end time afresh.
// `secondsLeft` is left out when the row's strength has no timer.
json Answer(const BoostInfo& info) {
    const auto& mgr = BoostMgr::Instance();
    json answer = RowJson(info);
    answer["totalMul"] = mgr.GetTotalMul();
    if (const BoostTimer* timer = mgr.GetTimer(info.refBoost->BoostType)) {
        const std::int64_t left = timer->TotalTime() - TimeMgr::Instance().GetTimeStamp(true);
        answer["secondsLeft"] = left > 0 ? left : 0;
    }
    return answer;
}

} // namespace

void RegisterBoostConsole() {
    auto& console = engine::DevConsole::Get();
    console.RegisterOp("boost.add", "ROW|TYPE: one unit of a boost row into the backpack",
                       [](const engine::ConsoleArgs& args) {
                           BoostInfo* info = nullptr;
                           if (json error = Row(args, "usage: boost.add ROW|TYPE", info); !error.is_null())
                               return error;
                           // With `use` false the unit stays in the backpack and no countdown
                           // moves. At `kMaxBackpack` nothing is added, and the answer shows the
                           // unchanged count.
                           BoostMgr::Instance().AddBoost(info->index, false, false);
                           return Answer(*info);
                       });
    console.RegisterOp(
        "boost.use",
        "ROW|TYPE [COUNT]: use units from the backpack (default 1): the countdown starts or grows",
        [](const engine::ConsoleArgs& args) {
            BoostInfo* info = nullptr;
            if (json error = Row(args, "usage: boost.use ROW|TYPE [COUNT]", info); !error.is_null())
                return error;
            int count = 1;
            if (args.size() > 1) {
                // Text that is no number, zero and negatives all end in the usage error, so the
                // count is at least 1 from here on.
                const auto n = engine::ParseInt32(args[1]);
                if (!n || *n < 1)
                    return engine::ConsoleError("usage: boost.use ROW|TYPE [COUNT] (COUNT >= 1)");
                count = *n;
            }
            // `Use` returns nothing and merely logs a shortage, so the check comes first to give
            // the caller `ok` false together with the current figures.
            if (info->BoostBackpack() < count) {
                json answer = Answer(*info);
                answer["ok"] = false;
                answer["error"] = "not enough in the backpack";
                return answer;
            }
            info->Use(count);
            return Answer(*info);
        });
    console.RegisterOp("boost.buy",
                       "ROW|TYPE: one unit bought and used at once, as the shop does (no price taken)",
                       [](const engine::ConsoleArgs& args) {
                           BoostInfo* info = nullptr;
                           if (json error = Row(args, "usage: boost.buy ROW|TYPE", info); !error.is_null())
                               return error;
                           // The unit passes through the backpack: `AddBoost` adds it, then uses
                           // one, which extends the countdown by the row's time.
                           BoostMgr::Instance().AddBoost(info->index, true, true);
                           return Answer(*info);
                       });
    console.RegisterOp("timewarp", "SECONDS: pay that many seconds of the current income at once",
                       [](const engine::ConsoleArgs& args) {
                           // Exactly one argument is accepted; none or several become an empty
                           // optional and share the usage error with malformed numbers. Zero is
                           // valid and pays nothing.
                           const auto seconds = args.size() == 1 ? engine::ParseInt64(args[0]) : std::nullopt;
                           if (!seconds || *seconds < 0)
                               return engine::ConsoleError("usage: timewarp SECONDS (>= 0)");
                           const double paid = BoostMgr::Instance().UseTimeWarp(*seconds);
                           return json{{"paid", paid}, {"gold", CurrencyMgr::Instance().Gold()}};
                       });
    console.RegisterState("boost", BoostState);
}
