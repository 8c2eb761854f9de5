/*
 * Drives the factory economy from the developer console: floor commands, bank collection, boosts,
 * a balance bot run and a full state dump. A floor command finds its floor by id, checks the
 * floor's state and then the price or limit, and acts through the floor's own methods. Its answer
 * is built after the action, so it shows the resulting state; a refusal shows the unchanged floor
 * with a reason. The bot runs as a console job that owns its BalanceBot and is worked piece by
 * piece until it answers with the summary.
 */
#include "game/economy/EconomyConsole.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/ConsoleJob.h"
#include "engine/core/DevConsole.h"
#include "engine/core/OutputFolder.h"
#include "engine/core/Text.h"
#include "game/economy/BalanceBot.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryMgr.h"
#include "game/frame/RefFloor.h"
#include "game/frame/Send.h"
#include "game/services/MyAdManager.h"

namespace {

/// The longest a balance run may play, in game hours: a world takes the bot about 28 h, so this is two whole
/// worlds and the start of a third, to see a run through its world reset.
constexpr double kBotHoursMax = 72.0;

using nlohmann::json;

// True only when the whole text is one int. Because the end pointer must be reached, "12a" fails
// although value has by then been set to 12; empty text, a leading plus sign and a number too
// large for int fail as well. Callers must therefore go by the result, not by value.
bool ParseInt(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

/// The floor named by the first argument, or none (with the answer to give in `error`).
FloorInfo* FindFloor(const engine::ConsoleArgs& args, json& error) {
    // On failure the result is null and error holds the finished answer, which the commands return
    // as it is. On success error stays untouched and the pointer is to a floor the factory keeps,
    // so the caller must not delete it.
    int id = 0;
    if (args.empty() || !ParseInt(args[0], id)) {
        error = engine::ConsoleError("needs a floor id");
        return nullptr;
    }
    for (const auto& factory : FactoryMgr::Instance().FactoryDic())
        if (FloorInfo* floor = factory->GetFloorInfoFromID(id)) return floor;
    error = engine::ConsoleError("no floor " + args[0]);
    return nullptr;
}

// The caller decides `ok`; the other fields are read from the floor here, so this has to be called
// after the action for the answer to show its effect.
json FloorAnswer(const FloorInfo& floor, bool done) {
    return json{{"ok", done}, {"floor", floor.RefFloor->FloorID}, {"state", FloorStateName(floor.State)},
                {"level", floor.Level()}, {"prestige", floor.PrestigeLv()}};
}

// Keeps the usual floor fields beside the error, so whoever typed the command can see which state,
// level or prestige led to the refusal.
json Refused(const FloorInfo& floor, const std::string& why) {
    json answer = FloorAnswer(floor, false);
    answer["error"] = why;
    return answer;
}

// A snapshot of one floor for the state dump, mixing stored values with ones worked out on the
// spot, such as the speed, which is the level speed times the efficiency multiplier.
json FloorJson(const FloorInfo& floor) {
    json items = json::array();
    for (const auto& item : floor.productInfoList) {
        const double end = floor.ChannelInfo.OverDistance;
        // The fraction is progress over the channel's end distance: 30 of 120 gives 0.25, and an
        // end of zero gives 0 instead of a division by zero. The stage is worked out from the
        // present progress while `paidStage` is the item's own stored mark, so the two can differ.
        items.push_back({{"progress", item->Progress},
                         {"fraction", end > 0.0 ? item->Progress / end : 0.0},
                         {"stage", floor.ChannelInfo.RelatedToStatge(item->Progress, true)},
                         {"paidStage", item->HasReachStage},
                         {"firstComplete", item->FirstComplete}});
    }
    json gates = json::array();
    for (const auto& door : floor.doorInfos) gates.push_back(door.height);
    json water = json::array();
    for (const auto& surface : floor.waterLevelInfos) water.push_back(surface->WorldWaterLevel());
    json tractors = json::array();
    for (const auto& tractor : floor.TractorInfos) tractors.push_back(tractor.CurDistance);
    return json{{"id", floor.RefFloor->FloorID},
                {"position", floor.GetFloorID()},
                {"state", FloorStateName(floor.State)},
                {"level", floor.Level()},
                {"prestige", floor.PrestigeLv()},
                {"gain", floor.Gain()},
                {"speed", floor.LevelSpeed() * floor.efficiencyMul},
                {"incomePerSecond", floor.Level() > 0 ? floor.GetPerSecondIncome() : 0.0},
                {"upgradeCost", floor.GetUpgradeCost()},
                {"unlockCost", floor.GetUnlockCost()},
                {"skipCost", floor.GetSkipUnlockTimeCost()},
                {"unlockMinutes", floor.TotalUnlockTime},
                {"timerProgress", floor.GetUnlockTimeProgress()},
                {"items", items},
                {"gates", gates},
                {"water", water},
                {"tractors", tractors}};
}

// Lists the factories in FactoryDic order, unopened ones included, with `unlocked` telling them
// apart. The seconds left for the boost and for auto-collect are reported as 0 while they are off,
// without asking the manager for a time.
json EconomyState() {
    auto& mgr = FactoryMgr::Instance();
    json factories = json::array();
    for (const auto& factory : mgr.FactoryDic()) {
        json floors = json::array();
        for (const auto& floor : factory->FloorDic()) floors.push_back(FloorJson(*floor));
        factories.push_back({{"id", factory->FactoryID},
                             {"bank", factory->Coin()},
                             {"incomePerSecond", factory->FloorsPerSecondIncome},
                             {"unlocked", factory->IsUnlock()},
                             {"floors", floors}});
    }
    return json{{"currentFactory", mgr.CurFactoryID()},
                {"world", mgr.CurWorldID()},
                {"showNextWorld", mgr.ShowNextWorld()},
                {"incomePerSecond", mgr.FactorysPerSecondIncome},
                {"boost", {{"on", mgr.BoostOpen}, {"secondsLeft", mgr.BoostOpen ? mgr.GetBoostTime() : 0}}},
                {"autoCollect",
                 {{"on", mgr.AutoCollect}, {"secondsLeft", mgr.AutoCollect ? mgr.GetCollectTime() : 0}}},
                {"factories", factories}};
}

json Unlock(const engine::ConsoleArgs& args) {
    json error;
    FloorInfo* floor = FindFloor(args, error);
    if (!floor) return error;
    // The state is tested before the price, so a floor already bought, or one still building, is
    // not reported as too expensive.
    if (floor->State != FloorState::Lock) return Refused(*floor, "already bought");
    if (!floor->CanUnlock()) return Refused(*floor, "cannot afford");
    // The outcome is judged by the state afterwards, not by the call: leaving Lock counts as
    // success, whichever state follows.
    floor->TryUnlock(false, false);
    // Buying a floor with a building timer starts the timer: that is a success too.
    return FloorAnswer(*floor, floor->State != FloorState::Lock);
}

json Upgrade(const engine::ConsoleArgs& args) {
    json error;
    FloorInfo* floor = FindFloor(args, error);
    if (!floor) return error;
    if (floor->State != FloorState::Unlock) return Refused(*floor, "not built");
    if (floor->IsMax()) return Refused(*floor, "at the top level");
    if (!floor->CanUpgrade()) return Refused(*floor, "cannot afford");
    // TryUpgrade runs before FloorAnswer reads the floor, so after a successful upgrade the answer
    // carries the new level.
    return FloorAnswer(*floor, floor->TryUpgrade());
}

json Skip(const engine::ConsoleArgs& args) {
    json error;
    FloorInfo* floor = FindFloor(args, error);
    if (!floor) return error;
    const std::string how = args.size() > 1 ? args[1] : "";
    // The way of skipping is checked before the floor's state, so a missing or misspelt word gets
    // this error whatever the floor is doing.
    if (how != "diamond" && how != "ad") return engine::ConsoleError("floor.skip needs diamond or ad");
    if (floor->State != FloorState::WaitCutDown) return Refused(*floor, "no building timer running");
    if (how == "diamond") {
        if (!floor->CanSkipUnlockTime()) return Refused(*floor, "cannot afford");
        return FloorAnswer(*floor, floor->TrySkipUnlockTime(UnLockType::Diamond));
    }
    // The skip is the video's reward: it is granted only when the video has been watched.
    MyAdManager::Instance().ShowRewardAD(AdType::skip_unlock_time,
                                         [floor] { floor->TrySkipUnlockTime(UnLockType::AD); });
    // Here `ok` means that the video was requested, not that the timer was skipped. The reward
    // comes through the callback, so the skip has to be looked for in a later state.
    json answer = FloorAnswer(*floor, true);
    answer["video"] = "requested";
    return answer;
}

// Accepts a floor only in CompleteCutDown, the state between a finished timer and a built floor.
// UpgradeSuccess runs before FloorUnlock is sent, so listeners see the floor after that step; the
// message carries a FloorInfo pointer, and a listener has to cast the any to exactly that type.
json Confirm(const engine::ConsoleArgs& args) {
    json error;
    FloorInfo* floor = FindFloor(args, error);
    if (!floor) return error;
    if (floor->State != FloorState::CompleteCutDown) return Refused(*floor, "nothing to confirm");
    floor->UpgradeSuccess();
    Send::SendMsg(SendType::FloorUnlock, {std::any(floor)});
    return FloorAnswer(*floor, true);
}

json Prestige(const engine::ConsoleArgs& args) {
    json error;
    FloorInfo* floor = FindFloor(args, error);
    if (!floor) return error;
    // Both tests are needed: the floor must be built and its level at the top. The prestige limit
    // is checked separately to give its own reason.
    if (floor->State != FloorState::Unlock || !floor->IsMax()) return Refused(*floor, "not at the top level");
    if (floor->IsPrestigeMax()) return Refused(*floor, "prestiged as often as it can be");
    floor->PrestigeUpgrade();
    return FloorAnswer(*floor, true);
}

json Collect(const engine::ConsoleArgs&) {
    FactoryInfo* factory = FactoryMgr::Instance().GetCurrentFactory();
    if (!factory) return engine::ConsoleError("no current factory");
    // The bank is read before CollectCoin moves it, since afterwards the amount collected could no
    // longer be told from the factory. The gold in the answer is the balance after the move.
    const double bank = factory->Coin();
    factory->CollectCoin();
    return json{{"collected", bank}, {"gold", CurrencyMgr::Instance().Gold()}};
}

json GoFactory(const engine::ConsoleArgs& args) {
    int id = 0;
    if (args.empty() || !ParseInt(args[0], id)) return engine::ConsoleError("needs a factory number");
    auto& mgr = FactoryMgr::Instance();
    bool exists = false;
    // Looks for the id among the known factories first, so that SetCurFactoryID is not handed a
    // number that names none. Whether the factory is open is not asked.
    for (const auto& factory : mgr.FactoryDic()) exists = exists || factory->FactoryID == id;
    if (!exists) return engine::ConsoleError("no factory " + args[0]);
    mgr.SetCurFactoryID(id);
    return json{{"currentFactory", id}};
}

/// A balance run as console work: in a window it plays a piece a frame and can be stopped; its answer
/// then tells the time actually played.
class BotJob final : public engine::ConsoleJob {
  public:
    BotJob(double hours, std::string csvName, std::optional<std::filesystem::path> csv)
        : m_hours(hours), m_csvName(std::move(csvName)), m_csv(std::move(csv)) {
        // The play begins as soon as the job is made, with hours turned into seconds of game time:
        // 0.25 h asks for 900 s.
        m_bot.Begin(hours * 3600.0);
    }
    bool Work(const std::function<bool()>& more) override { return m_bot.Work(more); }
    std::string Progress() const override {
        // Hours as asked ("0.25", "30"); the hours played to a tenth, or to a hundredth in a short run.
        char text[96];
        // The length asked for, not the time played, picks the precision, so the format stays the
        // same through a run. After 360 s of a 0.25 h run this reads "bot: 0.10 h of 0.25 h
        // played"; after 5400 s of a 30 h run, "bot: 1.5 h of 30 h played".
        std::snprintf(text, sizeof text, m_hours < 1.0 ? "bot: %.2f h of %g h played" : "bot: %.1f h of %g h played",
                      m_bot.SecondsPlayed() / 3600.0, m_hours);
        return text;
    }
    void Stop() override { m_bot.Stop(); }
    json Answer() override {
        // Read before Finish, so the flag tells how the play ended whatever Finish does to the
        // bot.
        const bool stopped = m_bot.Stopped();
        json answer = m_bot.Finish().ToJson();
        if (stopped) {
            // What the player asked for beside what was played, so that a stopped run is never taken for a
            // whole one.
            answer["stopped"] = true;
            answer["secondsAsked"] = m_bot.SecondsAsked();
        }
        // The timeline is written after Finish and for stopped runs too. If writing fails, the
        // error replaces the whole answer, summary included.
        if (m_csv) {
            if (!m_bot.WriteCsv(m_csv->string())) return engine::ConsoleError("cannot write " + m_csvName);
            answer["csv"] = m_csvName;
            answer["path"] = m_csv->string();
        }
        return answer;
    }

  private:
    BalanceBot m_bot;
    double m_hours;
    std::string m_csvName;
    std::optional<std::filesystem::path> m_csv;
};

// Checks everything before the job exists, so a bad number or file name costs no playing time.
// Errors are thrown because the function returns a job and has no answer to put them in.
std::unique_ptr<engine::ConsoleJob> Bot(const engine::ConsoleArgs& args) {
    // The limit is written out in this text, so it has to be changed together with kBotHoursMax.
    constexpr const char* usage = "usage: bot HOURS [CSV] (HOURS above 0, at most 72)";
    if (args.empty() || args.size() > 2) throw std::invalid_argument(usage);
    // A played hour takes a few seconds: the cap keeps one command from holding the game for minutes.
    const std::optional<double> hours = engine::ParseFinite(args[0]);
    // Zero and negative hours are refused, while exactly 72 is still accepted.
    if (!hours || !(*hours > 0.0) || *hours > kBotHoursMax) throw std::invalid_argument(usage);
    std::optional<std::filesystem::path> csv;
    if (args.size() > 1) {
        std::string why;
        csv = engine::OutputFile(args[1], why);
        if (!csv) throw std::invalid_argument(why);
    }
    // Without a second argument csv stays empty and no timeline is written. The name as typed is
    // kept beside the resolved path because the answer and the write error quote it.
    return std::make_unique<BotJob>(*hours, args.size() > 1 ? args[1] : std::string(), std::move(csv));
}

} // namespace

// Ties each command name to its function. Floor commands take the floor's id, not its position in
// the factory.
void RegisterEconomyConsole() {
    auto& console = engine::DevConsole::Get();
    console.RegisterOp("floor.unlock", "FLOORID: buy a floor (starts its building timer)", Unlock);
    console.RegisterOp("floor.upgrade", "FLOORID: raise a built floor one level", Upgrade);
    console.RegisterOp("floor.skip", "FLOORID diamond|ad: skip a building timer", Skip);
    console.RegisterOp("floor.confirm", "FLOORID: finish a floor whose building timer is over", Confirm);
    console.RegisterOp("floor.prestige", "FLOORID: back to level 1 for four times the gain", Prestige);
    console.RegisterOp("collect", "move the current factory's bank into the balance", Collect);
    console.RegisterOp("factory.go", "N: make factory N the current one", GoFactory);
    // Sends the message instead of calling the manager, then reads the time left, so the answer
    // shows what the message has changed by then.
    console.RegisterOp("boost.open", "start the speed boost (as its video reward does)", [](const engine::ConsoleArgs&) {
        Send::SendMsg(SendType::OpenBoost);
        return json{{"boost", FactoryMgr::Instance().GetBoostTime()}};
    });
    console.RegisterOp("autocollect.open", "start auto-collect (as its video reward does)",
                       [](const engine::ConsoleArgs&) {
                           Send::SendMsg(SendType::OpenAutoCollect);
                           return json{{"autoCollect", FactoryMgr::Instance().GetCollectTime()}};
                       });
    console.RegisterJob("bot", "HOURS [CSV]: play the economy as a player would, fast-forwarded; write a timeline",
                        Bot);
    console.RegisterState("economy", EconomyState);
}
