#include "game/economy/BalanceBot.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/core/Clock.h"
#include "engine/core/FrameTime.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Scene.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryMgr.h"
#include "game/frame/RefFloor.h"
#include "game/frame/RefProduct.h"
#include "game/frame/Send.h"
#include "game/frame/TimeMgr.h"
#include "game/harbour/BoatModulesMgr.h"
#include "game/harbour/TowobsMgr.h"
#include "game/launch/Launch.h"
#include "game/progression/levelgroups/LVInfo.h"
#include "game/progression/worldreset/ResetWorldMgr.h"

namespace {

/// Income per second of a floor at a level and prestige count, all other multipliers as they are now.
double IncomeAt(const FloorInfo& floor, int level, int prestige) {
    if (level < 1) return 0.0;
    const RefProduct* product = RefProduct::cacheMap.Find(level);
    const double speed = product && product->Speed > 0.0f ? product->Speed : FloorInfo::BASE_SPEED;
    const double base = FloorInfo::BASE_DATA_MUL * std::pow(10.0, floor.RefFloor->FloorID - 1) *
                        (FloorInfo::BASE_LEVEL_GAIN * (level - 1) + FloorInfo::BASE_GAIN) *
                        std::pow(4.0, prestige);
    return base * speed / FloorInfo::DISTANCE;
}

/// Coins that take a floor at the top level, once prestiged, back to at least the gain it has now: levels
/// 1 to 12 at four times the price (the gain of level 12 times 4 passes that of level 25).
double RelevelCost(const FloorInfo& floor) {
    const double perLevel = floor.GetUpgradeCost() / floor.Level() * 4.0;
    return perLevel * (11.0 * 12.0 / 2.0);
}

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

nlohmann::json BalanceBot::Summary::ToJson() const {
    nlohmann::json list = nlohmann::json::array();
    for (const Event& e : firsts)
        list.push_back({{"time", e.time},
                        {"kind", e.kind},
                        {"factory", e.factory},
                        {"floor", e.floor},
                        {"world", e.world}});
    return nlohmann::json{{"seconds", seconds},
                          {"gold", gold},
                          {"earned", earned},
                          {"floorsBuilt", floorsBuilt},
                          {"factoriesOpen", factoriesOpen},
                          {"prestiges", prestiges},
                          {"runComplete", runComplete},
                          {"worldsCompleted", worldsCompleted},
                          {"world", world},
                          {"firsts", list}};
}

BalanceBot::BalanceBot() : BalanceBot(Options{}) {}

BalanceBot::BalanceBot(Options options) : stepFrame(StepGameFrame), m_options(options) {}

void BalanceBot::StepGameFrame(float dt) {
    engine::GetFrameTime().BeginFrame(dt);
    if (auto* fake = dynamic_cast<engine::FakeClock*>(&engine::GetClock())) fake->AdvanceSeconds(dt);
    if (Launch::HasInstance() && Launch::Instance().IsStarted()) {
        // Nobody watches the bot play: the views rest until the next frame of the game's own.
        Launch::Instance().SetViewsIdle(true);
        Launch::Instance().Update();
        engine::Scene::Instance().CollectDestroyed();
        Launch::Instance().EndOfFrame();
    } else {
        TimeMgr::Instance().Update(engine::GetFrameTime().deltaTime(),
                                   engine::GetFrameTime().unscaledDeltaTime());
        FactoryMgr::Instance().Update();
        TowobsMgr::Instance().Update();
        BoatModulesMgr::Instance().Update();
        FactoryMgr::Instance().SaveChangedBanks();
    }
    engine::GetPrefStore().EndFrame();
}

double BalanceBot::Wealth() const {
    double banks = 0.0;
    for (const auto& factory : FactoryMgr::Instance().FactoryDic())
        banks += factory->Coin();
    return CurrencyMgr::Instance().Gold() + banks + m_spent;
}

BalanceBot::Summary BalanceBot::Play(double seconds) {
    Begin(seconds);
    Work([] { return true; });
    return Finish();
}

BalanceBot::~BalanceBot() {
    if (!m_playing) return;
    Stop();
    Finish();
}

namespace {
// The bot's listeners on the bus, by their id under the bot's own address.
constexpr std::pair<SendType, std::uintptr_t> kListeners[] = {
    {SendType::TryResetWorld, 1}, {SendType::ResetWorldLevelChange, 2}, {SendType::ResetWorldOver, 3}};
} // namespace

void BalanceBot::Begin(double seconds) {
    if (m_playing) Finish();
    // Building timers run on the wall clock: a fast-forwarded game needs a clock that moves with it.
    m_clock.emplace();

    Send::RegisterMsg(SendType::TryResetWorld, BroadcastCallBack(this, 1, [this](const SendArgs&) {
                          m_runComplete = true;
                          m_worldEnded = true;
                      }));
    // Each world's earnings are measured on their own: the next one starts from nothing, and what the old one
    // earned since the last timeline row still counts towards that row.
    Send::RegisterMsg(SendType::ResetWorldLevelChange,
                      BroadcastCallBack(this, 2, [this](const SendArgs&) { m_wealthAtReset = Wealth(); }));
    Send::RegisterMsg(SendType::ResetWorldOver, BroadcastCallBack(this, 3, [this](const SendArgs&) {
                          m_earnedBefore += m_wealthAtReset;
                          m_carryEarned += m_wealthAtReset - m_lastWealth;
                          m_spent = 0.0;
                          m_lastWealth = Wealth();
                      }));

    m_playing = true;
    m_seconds = seconds;
    m_lastWealth = Wealth();
    m_now = 0.0;
    m_nextDecision = 0.0;
    m_nextSample = 0.0;
    m_lastSampleTime = 0.0;
    m_noNextWorld = false;
    m_stopRequested = false;
}

bool BalanceBot::Work(const std::function<bool()>& more) {
    const float dt = static_cast<float>(1.0 / m_options.fps);
    while (m_playing && m_now < m_seconds && !m_noNextWorld && !m_stopRequested) {
        if (!more()) return false;
        if (m_now >= m_nextDecision) {
            Decide(m_now);
            m_nextDecision += m_options.decideEvery;
        }
        if (m_worldEnded && !GoOnToNextWorld(m_now)) m_noNextWorld = true;
        if (m_now >= m_nextSample) {
            Record(m_now);
            m_nextSample += m_options.sampleEvery;
        }
        stepFrame(dt);
        m_now += dt;
    }
    return true;
}

BalanceBot::Summary BalanceBot::Finish() {
    // A play that ran its time looks at the screen once more; one stopped by the player ends where it stood.
    if (m_playing) {
        if (!m_noNextWorld && !m_stopRequested) {
            Decide(m_now);
            if (m_worldEnded) GoOnToNextWorld(m_now);
        }
        Record(m_now);
        for (const auto& [type, id] : kListeners) Send::UnregisterMsg(type, BroadcastCallBack(this, id, {}));
        m_playing = false;
    }
    m_clock.reset();

    Summary summary;
    summary.seconds = m_now;
    summary.gold = CurrencyMgr::Instance().Gold();
    summary.earned = m_earnedBefore + Wealth();
    summary.floorsBuilt = m_samples.empty() ? 0 : m_samples.back().floorsBuilt;
    summary.factoriesOpen = m_samples.empty() ? 0 : m_samples.back().factoriesOpen;
    summary.prestiges = m_prestiges;
    summary.runComplete = m_runComplete;
    summary.worldsCompleted = m_worldsCompleted;
    summary.world = m_world;
    for (const Event& e : m_events)
        if (e.kind != "prestige" && e.kind != "facility") summary.firsts.push_back(e);
    return summary;
}

bool BalanceBot::GoOnToNextWorld(double now) {
    m_worldEnded = false;
    Note(now, "complete", m_world, 0);
    ++m_worldsCompleted;
    // The game-clear button, once the reset has run.
    if (!ResetWorldMgr::Instance().GoNewWorld()) return false;
    ++m_world;
    Note(now, "world", m_world, 0);
    m_seenFloors.clear();
    m_seenFactories.clear();
    return true;
}

void BalanceBot::Note(double now, const std::string& kind, int factory, int floor) {
    m_events.push_back(Event{now, kind, factory, floor, m_world});
}

std::vector<BalanceBot::Choice> BalanceBot::Choices() const {
    std::vector<Choice> choices;
    auto& mgr = FactoryMgr::Instance();
    bool previousOpen = true; // factory 1 is always open; each next one once the one before has two floors
    for (const auto& factory : mgr.FactoryDic()) {
        if (!previousOpen) break;
        for (const auto& floor : factory->FloorDic()) {
            if (floor->State == FloorState::Unlock && !floor->IsMax()) {
                const double gained = IncomeAt(*floor, floor->Level() + 1, floor->PrestigeLv()) -
                                      IncomeAt(*floor, floor->Level(), floor->PrestigeLv());
                choices.push_back(Choice{floor.get(), false, floor->GetUpgradeCost(), gained, 0.0});
            }
        }
        // Floors are bought in order: only the first one not yet built can be bought.
        if (FloorInfo* next = factory->GetLastFloor(false); next && next->State == FloorState::Lock)
            choices.push_back(Choice{next, true, next->GetUnlockCost(), IncomeAt(*next, 1, 0),
                                     next->TotalUnlockTime * 60.0});
        if (factory->IsUnlock()) AddTowBoatChoices(*factory, choices);
        previousOpen = factory->HasUnlockFloorNum() > 1;
    }
    return choices;
}

void BalanceBot::AddTowBoatChoices(const FactoryInfo& factory, std::vector<Choice>& choices) {
    BoatModule* pier = BoatModulesMgr::Instance().Rolemodules.count(factory.FactoryID) != 0
                           ? BoatModulesMgr::Instance().Rolemodules.at(factory.FactoryID).get()
                           : nullptr;
    if (pier == nullptr) return;
    // A tow boat catches about every other boat of its floor (it is still on its way home when the next one
    // starts), pays IncomeRate of the floor's stage pay for it, and lifts it a little faster, which brings
    // the floor's next boat about 15 % sooner.
    constexpr double kShare = 0.5, kSpeedLift = 0.15;
    double towed = 0.0; // the floor income of the floors that have their boat
    for (const auto& boat : pier->CurActiveBoatInfos)
        if (boat->HasUnlock && boat->floor != nullptr && boat->floor->State == FloorState::Unlock)
            towed += boat->floor->GetPerSecondIncome();
    auto add = [&](LVInfo* info, double gained) {
        if (info != nullptr && !info->IsMax() && info->PreCondition() && gained > 0.0)
            choices.push_back(Choice{nullptr, false, info->GetCost(), gained, 0.0, info});
    };
    const int next = pier->GetCulNumLv();
    if (next < static_cast<int>(pier->CurActiveBoatInfos.size())) {
        const FloorInfo* floor = pier->CurActiveBoatInfos[next]->floor;
        if (floor != nullptr && floor->State == FloorState::Unlock)
            add(pier->TowBoad_NumlVInfo,
                floor->GetPerSecondIncome() * kShare * (pier->IncomeRate() + kSpeedLift));
    }
    // A speed level is a fifth more pull (0.04 on 0.2), an income level a tenth more pay (0.02 on 0.2).
    add(pier->TowBoad_SpeedLVInfo, towed * kShare * kSpeedLift * 0.2);
    add(pier->TowBoad_IncomeLVInfo, towed * kShare * 0.02);
}

double BalanceBot::SecondsToPayOff(const Choice& c, double gold, double income) const {
    // Saving up for it, waiting for its building timer, then earning its price back.
    const double saving = c.cost <= gold ? 0.0 : (c.cost - gold) / std::max(income, 1e-9);
    return saving + c.delay + c.cost / std::max(c.gained, 1e-12);
}

void BalanceBot::Decide(double now) {
    auto& mgr = FactoryMgr::Instance();
    for (const auto& factory : mgr.FactoryDic()) {
        factory->CollectCoin();
        for (const auto& floor : factory->FloorDic()) {
            if (floor->State == FloorState::CompleteCutDown) {
                floor->UpgradeSuccess();
                Send::SendMsg(SendType::FloorUnlock, {std::any(floor.get())});
            }
            if (floor->State == FloorState::Unlock && floor->IsMax() && !floor->IsPrestigeMax() &&
                (!m_options.prestigeWhenAffordable ||
                 CurrencyMgr::Instance().Gold() >= RelevelCost(*floor))) {
                floor->PrestigeUpgrade();
                ++m_prestiges;
                Note(now, "prestige", factory->FactoryID, floor->RefFloor->FloorID);
            }
        }
    }

    for (int guard = 0; guard < 200 && !m_worldEnded; ++guard) {
        const std::vector<Choice> choices = Choices();
        if (choices.empty()) break;
        const double gold = CurrencyMgr::Instance().Gold();
        const double income = mgr.FactorysPerSecondIncome;
        const Choice* best = nullptr;
        double bestTime = 0.0;
        for (const Choice& c : choices) {
            const double t = SecondsToPayOff(c, gold, income);
            if (!best || t < bestTime) {
                best = &c;
                bestTime = t;
            }
        }
        // The quickest way to more income is still out of reach: save up for it.
        if (best->cost > gold) break;
        bool bought = false;
        if (best->facility != nullptr) {
            // As the level window's buy button does.
            bought = best->facility->CanUpgrade();
            if (bought) {
                best->facility->Upgrade(false);
                // The row's floor column carries the level type and the level reached, e.g. 102 for a second
                // boat.
                Note(now, "facility", best->facility->WorldIndex + 1,
                     static_cast<int>(best->facility->refLv->ProfitType) * 100 + best->facility->Lv());
            }
        } else {
            bought = best->unlock
                         ? (best->floor->TryUnlock(false, false) || best->floor->State != FloorState::Lock)
                         : best->floor->TryUpgrade();
        }
        if (!bought) break;
        // The purchase that finished the run was paid in the old world, whose books the reset has closed.
        if (m_worldEnded)
            m_earnedBefore += best->cost;
        else
            m_spent += best->cost;
    }

    // The run just ended: the next look is at the game-clear window.
    if (m_worldEnded) return;
    // The player looks at the newest factory.
    int newest = 1;
    for (const auto& factory : mgr.FactoryDic()) {
        const int id = factory->FactoryID;
        if (factory->IsUnlock()) newest = std::max(newest, id);
        if (factory->IsUnlock() && !Contains(m_seenFactories, id)) {
            m_seenFactories.push_back(id);
            Note(now, "factory", id, 0);
        }
        for (const auto& floor : factory->FloorDic()) {
            const int floorID = floor->RefFloor->FloorID;
            if (floor->Level() > 0 && !Contains(m_seenFloors, floorID)) {
                m_seenFloors.push_back(floorID);
                Note(now, "floor", id, floorID);
            }
        }
    }
    if (mgr.CurFactoryID() != newest) mgr.SetCurFactoryID(newest);
}

void BalanceBot::Record(double now) {
    const double wealth = Wealth();
    const double span = now - m_lastSampleTime;
    Sample s;
    s.time = now;
    s.gold = CurrencyMgr::Instance().Gold();
    s.incomePerSecond = FactoryMgr::Instance().FactorysPerSecondIncome;
    s.earnedPerSecond = span > 0.0 ? (wealth - m_lastWealth + m_carryEarned) / span : 0.0;
    m_carryEarned = 0.0;
    s.floorsBuilt = static_cast<int>(m_seenFloors.size());
    s.factoriesOpen = static_cast<int>(m_seenFactories.size());
    s.world = m_world;
    for (const Probe& p : Probes())
        s.probes.push_back(p.read ? p.read() : 0.0);
    m_samples.push_back(s);
    m_lastWealth = wealth;
    m_lastSampleTime = now;
}

std::vector<BalanceBot::Probe>& BalanceBot::Probes() {
    static std::vector<Probe> probes;
    return probes;
}

void BalanceBot::AddProbe(std::string column, std::function<double()> read) {
    for (Probe& p : Probes())
        if (p.column == column) {
            p.read = std::move(read);
            return;
        }
    Probes().push_back({std::move(column), std::move(read)});
}

bool BalanceBot::WriteCsv(const std::string& path) const {
    std::ofstream out(path);
    if (!out) return false;
    out.precision(10);
    out << "time_s,kind,gold,income_per_s,earned_per_s,floors_built,factories_open,factory,floor,world";
    for (const Probe& p : Probes())
        out << ',' << p.column;
    out << '\n';
    const std::string noProbes(Probes().size(), ',');
    for (const Sample& s : m_samples) {
        out << s.time << ",sample," << s.gold << ',' << s.incomePerSecond << ',' << s.earnedPerSecond << ','
            << s.floorsBuilt << ',' << s.factoriesOpen << ",,," << s.world;
        for (size_t i = 0; i < Probes().size(); ++i)
            out << ',' << (i < s.probes.size() ? s.probes[i] : 0.0);
        out << '\n';
    }
    for (const Event& e : m_events)
        out << e.time << ',' << e.kind << ",,,,,," << e.factory << ',' << e.floor << ',' << e.world
            << noProbes << '\n';
    return static_cast<bool>(out);
}
