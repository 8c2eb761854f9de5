/*
 * Builds the factories from the floor table and drives them, the two timed rewards and the check
 * for a finished run. Init has to come first: it reads the saved numbers, groups the records,
 * builds the factories and only then registers the message handlers, which Clear removes again.
 * Each frame Update moves all factories at one common speed and then advances the reward timers.
 * Income is summed in two stages, floors into a factory and factories into
 * FactorysPerSecondIncome, and the handlers refresh these stored figures when a message says that
 * something changed.
 */
#include "game/economy/FactoryMgr.h"

#include <algorithm>
#include <string>

#include "engine/core/FrameTime.h"
#include "engine/core/Log.h"
#include "game/economy/EconomyConsole.h"
#include "game/economy/ReusedArgs.h"
#include "game/frame/LocalSave.h"
#include "game/frame/RefFloor.h"
#include "game/frame/RefMap.h"
#include "game/frame/RefWorld.h"
#include "game/frame/Send.h"
#include "game/frame/TimeMgr.h"
#include "game/frame/ToolMgr.h"
#include "game/progression/upgrades/UpgradeMgr.h"

void FactoryMgr::Init() {
    // One past the last factory is a finished run, waiting for its world reset.
    m_curFactoryID = LocalSave::GetIntIn(CURRENT_FACTORY_ID_KEY, InitFactoryID, InitFactoryID, EndWorld + 1);
    m_curWorldID = LocalSave::GetInt(CUR_WORLD_ID_KEY, InitWorldID);
    m_showNextWorld = LocalSave::GetBool(SHOW_NEXT_WORLD, false);
    RefWorld = ::RefWorld::GetRef(m_curWorldID);

    // Factories are built in the order their numbers first appear in the floor table.
    std::vector<std::pair<int, std::vector<const RefFloor*>>> groups;
    // Records are gathered per factory even when they are not adjacent: factory numbers 1, 1, 2, 1
    // give a group of three for factory 1 and a group of one for factory 2.
    for (const auto& [id, record] : RefFloor::cacheMap) {
        const int factory = record->Factory;
        auto it = std::find_if(groups.begin(), groups.end(), [factory](const auto& g) { return g.first == factory; });
        if (it == groups.end()) {
            groups.emplace_back(record->Factory, std::vector<const RefFloor*>{});
            it = groups.end() - 1;
        }
        // Only the address is passed on and the floors keep it, so the table must outlive the
        // factories.
        it->second.push_back(record.get());
    }
    factoryDic.clear();
    factoryDic.reserve(groups.size());
    for (const auto& [number, records] : groups) factoryDic.push_back(std::make_unique<FactoryInfo>(number, records));
    RefreshTotalPerSecondIncome();
    RefreshProfit();
    // The handlers walk factoryDic, so they are registered once it is filled.
    InitMsg();
    RegisterEconomyConsole();
    // The function reads the field when it is called, so later refreshes of the total are seen
    // without setting the source again.
    TimeMgr::Instance().SetIncomeSource([this] { return FactorysPerSecondIncome; });
}

void FactoryMgr::Clear() { ClearMsg(); }

void FactoryMgr::InitMsg() {
    Send::RegisterMsg(SendType::SaveGame, this, &FactoryMgr::OnSaveGame);
    Send::RegisterMsg(SendType::OpenBoost, this, &FactoryMgr::OnOpenBoost);
    Send::RegisterMsg(SendType::CEOUpgrade, this, &FactoryMgr::OnCEOUpgrade);
    Send::RegisterMsg(SendType::ResearchRefresh, this, &FactoryMgr::OnResearchRefresh);
    Send::RegisterMsg(SendType::OfflineTimeGain, this, &FactoryMgr::OnOfflineTimeGain);
    Send::RegisterMsg(SendType::OpenAutoCollect, this, &FactoryMgr::OnOpenAutoCollect);
    Send::RegisterMsg(SendType::TrySetTotalSecondIncome, this, &FactoryMgr::OnTrySetTotalSecondIncome);
    Send::RegisterMsg(SendType::AchievementProfitChange, this, &FactoryMgr::OnAchievementProfitChange);
}

// Mirrors InitMsg line by line; a handler added there needs its counterpart here, or it stays
// registered after Clear.
void FactoryMgr::ClearMsg() {
    Send::UnregisterMsg(SendType::SaveGame, this, &FactoryMgr::OnSaveGame);
    Send::UnregisterMsg(SendType::OpenBoost, this, &FactoryMgr::OnOpenBoost);
    Send::UnregisterMsg(SendType::CEOUpgrade, this, &FactoryMgr::OnCEOUpgrade);
    Send::UnregisterMsg(SendType::ResearchRefresh, this, &FactoryMgr::OnResearchRefresh);
    Send::UnregisterMsg(SendType::OfflineTimeGain, this, &FactoryMgr::OnOfflineTimeGain);
    Send::UnregisterMsg(SendType::OpenAutoCollect, this, &FactoryMgr::OnOpenAutoCollect);
    Send::UnregisterMsg(SendType::TrySetTotalSecondIncome, this, &FactoryMgr::OnTrySetTotalSecondIncome);
    Send::UnregisterMsg(SendType::AchievementProfitChange, this, &FactoryMgr::OnAchievementProfitChange);
}

void FactoryMgr::Update() {
    // Read once before the timers move, so the frame in which the boost ends still runs wholly at
    // the boosted speed.
    const float speed = BoostOpen ? BoostMul : 1.0f;
    for (auto& factory : factoryDic) factory->Update(speed);
    const float dt = engine::GetFrameTime().deltaTime();

    if (BoostOpen) {
        boostTime += dt;
        // Both parts are seconds: with 120 extra seconds the boost ends after 420.
        if (boostTime >= extraBoostTime + MAX_BOOST_TIME) {
            boostTime = 0.0f;
            BoostOpen = false;
            Send::SendMsg(SendType::SpeedBoostOpen, {std::any(false)});
        }
    }
    if (AutoCollect) {
        collectTime += dt;
        // The next interval counts from this frame, not from the exact second. A collection at
        // 1.02 makes the next one due at 2.02, and a frame of several seconds collects just once.
        if (collectTime - lastCollectTime >= offsetCollectTime) {
            lastCollectTime = collectTime;
            TotalCollect();
        }
        if (collectTime >= extraAutoTime + MAX_COLLEC_TIME) {
            collectTime = 0.0f;
            // Both times go back together. If the last collection stayed near 600 while
            // collectTime restarted at 0, the difference would be negative and nothing would be
            // collected for minutes.
            lastCollectTime = 0.0f;
            AutoCollect = false;
            Send::SendMsg(SendType::AutoCollectOpen, {std::any(false)});
        }
    }
}

// ---- saved properties ----

void FactoryMgr::SetCurFactoryID(int value) {
    m_curFactoryID = value;
    LocalSave::SetInt(CURRENT_FACTORY_ID_KEY, m_curFactoryID);
    // Sent after the value is set and stored, so listeners that ask for the current factory get
    // the new one.
    Send::SendMsg(SendType::FactoryChange);
}

void FactoryMgr::SetCurWorldID(int value) {
    m_curWorldID = value;
    LocalSave::SetInt(CUR_WORLD_ID_KEY, m_curWorldID);
}

void FactoryMgr::SetShowNextWorld(bool value) {
    m_showNextWorld = value;
    LocalSave::SetBool(SHOW_NEXT_WORLD, m_showNextWorld);
    Send::SendMsg(SendType::ShowNextWorld);
}

// ---- queries ----

FactoryInfo* FactoryMgr::GetFacotryInfoFromID(int factoryID) const {
    for (const auto& factory : factoryDic)
        if (factory->FactoryID == factoryID) return factory.get();
    // A miss is logged as an error. Code that merely asks whether a factory exists, such as
    // GetNextFactoryID, searches the list itself to keep the log quiet.
    engine::LogError("FactoryInfo is null: " + std::to_string(factoryID));
    return nullptr;
}

FactoryInfo* FactoryMgr::GetCurrentFactory() const { return GetFacotryInfoFromID(m_curFactoryID); }

// The answer 0 means there is no neighbour to go to. Going back from factory 1 gives 0. Going
// forward gives 0 from factory 8, when the next factory is not in the list, or while the current
// factory's first floor is still closed.
int FactoryMgr::GetNextFactoryID(bool isNext) const {
    if (!isNext) return std::max(m_curFactoryID - 1, 0);
    const int n = m_curFactoryID + 1;
    if (n > EndWorld) return 0;
    bool exists = false;
    for (const auto& factory : factoryDic) exists = exists || factory->FactoryID == n;
    if (!exists) return 0;
    const FactoryInfo* current = nullptr;
    for (const auto& factory : factoryDic)
        if (factory->FactoryID == m_curFactoryID) current = factory.get();
    return current && current->IsUnlock() ? n : 0;
}

FactoryInfo* FactoryMgr::GetNextFactory(bool isNext) const { return GetFacotryInfoFromID(GetNextFactoryID(isNext)); }

bool FactoryMgr::IsShowNextWorld() const {
    if (GetNextFactoryID(true) == 0) return false;
    const FactoryInfo* current = GetCurrentFactory();
    // Going on takes more than GetNextFactoryID asks for: at least two floors of the current
    // factory must be open.
    return current && current->HasUnlockFloorNum() > 1;
}

bool FactoryMgr::IsShowPreWorld() const { return GetNextFactoryID(false) > 0; }

const RefMap* FactoryMgr::GetMapFromID(int id) const { return ::RefMap::GetRef(id); }

// Remaining whole seconds, cut and not rounded: 599.5 left shows as 599. Update puts collectTime
// back to 0 at the end, so with no auto-collect running this equals GetMaxCollectTime.
int FactoryMgr::GetCollectTime() const { return static_cast<int>(extraAutoTime + MAX_COLLEC_TIME - collectTime); }
int FactoryMgr::GetMaxCollectTime() const { return static_cast<int>(extraAutoTime + MAX_COLLEC_TIME); }
int FactoryMgr::GetBoostTime() const { return static_cast<int>(extraBoostTime + MAX_BOOST_TIME - boostTime); }

// FloorInfo makes the same test with a literal 3 to pick its long lines, so a change to CycleNum
// has to be made there too.
bool FactoryMgr::isFirstWorldType(int factoryID) const { return ToolMgr::GetRemainder(factoryID, CycleNum) != 2; }

void FactoryMgr::CoSendEven(int factoryID, SendType type, const SendArgs& values) const {
    if (factoryID == m_curFactoryID) Send::SendMsg(type, values);
}

// ---- operations ----

void FactoryMgr::RefreshProfit() {
    auto& upgrades = UpgradeMgr::Instance();
    // The upgrade values are minutes and the timers run in seconds: a value of 2 adds 120 seconds.
    extraAutoTime = upgrades.GetProfit(ProfitType::AutoCollectTime, m_curFactoryID) * 60.0f;
    extraBoostTime = upgrades.GetProfit(ProfitType::BoostTime, m_curFactoryID) * 60.0f;
    for (auto& factory : factoryDic) factory->RefreshProfit();
}

// Adds up the sums the factories have stored and does not recompute them, so a changed factory
// must run its own RefreshSecondIncome first.
void FactoryMgr::RefreshTotalPerSecondIncome() {
    double sum = 0.0;
    for (const auto& factory : factoryDic) sum += factory->FloorsPerSecondIncome;
    FactorysPerSecondIncome = sum;
}

void FactoryMgr::TotalCollect() {
    for (auto& factory : factoryDic) {
        // Only the factories of the current world are emptied, both ends of the range included.
        // Without a world record there is no limit and every bank is collected.
        if (RefWorld && (factory->FactoryID < RefWorld->StartFactory || factory->FactoryID > RefWorld->EndFactory))
            continue;
        factory->CollectCoin();
    }
    static ReusedArgs::Site site;
    ReusedArgs args(site, 1);
    Send::SendMsg(SendType::FactoryCoinChange, args.Set(0, m_curFactoryID).Args());
}

// Called when a floor reaches its last level with all its prestiges. It returns true only when it
// has asked for the world reset.
bool FactoryMgr::CheckAllComplete() {
    // 9 is one past EndWorld, the number Init also accepts for a finished run; no floors need to
    // be looked at.
    if (m_curFactoryID >= 9) {
        Send::SendMsg(SendType::TryResetWorld);
        return true;
    }
    if (m_curFactoryID != 8 || !RefWorld) return false;
    // Both ends count: factories 1 to 8 make 8 - 1 + 1 = 8.
    const int n = RefWorld->EndFactory - RefWorld->StartFactory + 1;
    int finished = 0;
    for (int k = 0; k < n; ++k) {
        const int number = RefWorld->StartFactory + k;
        const FactoryInfo* factory = nullptr;
        for (const auto& f : factoryDic)
            if (f->FactoryID == number) factory = f.get();
        if (!factory) {
            engine::LogError("factoryInfo is null : " + std::to_string(number));
            // A missing factory is not counted as finished, so the total stays below n and the
            // reset is not requested.
            continue;
        }
        if (factory->IsFinished()) ++finished;
    }
    if (finished < n) return false;
    Send::SendMsg(SendType::TryResetWorld);
    return true;
}

void FactoryMgr::Reset() {
    LocalSave::SetInt(CURRENT_FACTORY_ID_KEY, m_curFactoryID);
    SetCurWorldID(1);
    for (auto& factory : factoryDic) factory->Reset();
    // Each factory has brought its own sum to 0 by now, so the total follows; taken earlier it
    // would still hold the old income.
    RefreshTotalPerSecondIncome();
}

// ---- messages ----

void FactoryMgr::SaveChangedBanks() {
    for (const auto& factory : factoryDic) factory->SaveDataIfChanged();
}

// Writes every bank whether or not it changed, unlike SaveChangedBanks.
void FactoryMgr::OnSaveGame() {
    for (const auto& factory : factoryDic) factory->SaveData();
}

void FactoryMgr::OnOpenBoost() {
    BoostOpen = true;
    // Opening a boost while one is running starts its time afresh; the remaining time is not
    // added.
    boostTime = 0.0f;
    Send::SendMsg(SendType::SpeedBoostOpen, {std::any(true)});
}

// The CEO factors are read while gain and building time are worked out, so refreshing the floor
// data is enough and the upgrade multipliers need not be fetched again.
void FactoryMgr::OnCEOUpgrade() {
    for (auto& factory : factoryDic) factory->RefreshFloorData();
}

void FactoryMgr::OnResearchRefresh() {
    // Comes before the message, so listeners read the new multipliers.
    RefreshProfit();
    Send::SendMsg(SendType::UpgradeChange);
}

void FactoryMgr::OnOfflineTimeGain(const SendArgs& args) {
    // A message without the time away credits nothing rather than stopping the other listeners.
    if (args.empty()) return;
    std::int64_t seconds = 0;
    // std::any_cast matches the exact type, so both integer widths are tried; a message holding
    // any other type credits nothing.
    if (const auto* v = std::any_cast<std::int64_t>(&args[0]))
        seconds = *v;
    else if (const auto* i = std::any_cast<int>(&args[0]))
        seconds = *i;
    else
        return;
    for (auto& factory : factoryDic) factory->OffTimeGain(seconds);
}

void FactoryMgr::OnOpenAutoCollect() {
    AutoCollect = true;
    collectTime = 0.0f;
    lastCollectTime = 0.0f;
    // The first collection happens at once; with both times at 0 the next follows after
    // offsetCollectTime.
    TotalCollect();
    Send::SendMsg(SendType::AutoCollectOpen, {std::any(true)});
}

void FactoryMgr::OnTrySetTotalSecondIncome() { RefreshTotalPerSecondIncome(); }

// The achievement factor is fetched in FloorInfo::RefreshProfit, so this needs the full refresh
// and not just RefreshFloorData.
void FactoryMgr::OnAchievementProfitChange() { RefreshProfit(); }
