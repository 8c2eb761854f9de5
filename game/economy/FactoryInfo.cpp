/*
 * Keeps one factory's bank and passes work to its floors. The constructor makes a floor from each
 * usable record and adds up their income; from then on payouts enter through AddCoin, pass through
 * SetCoin, where they are rounded and marked as changed, and leave through CollectCoin. The bank
 * reaches the store only through SaveData or SaveDataIfChanged. FloorsPerSecondIncome is a stored
 * sum, so a change to a floor's level has to be followed by RefreshSecondIncome before anyone
 * reads it.
 */
#include "game/economy/FactoryInfo.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryMgr.h"
#include "game/economy/IncomeMgr.h"
#include "game/economy/ReusedArgs.h"
#include "game/frame/LocalSave.h"
#include "game/frame/RefFloor.h"
#include "game/frame/Send.h"
#include "game/progression/boosts/BoostMgr.h"
#include "game/progression/offline/OfflineMgr.h"

FactoryInfo::FactoryInfo(int factoryID, const std::vector<const RefFloor*>& records) : FactoryID(factoryID) {
    m_coinKey = GetSaveKey(std::string(FACTORY_COIN_KEY) + std::to_string(FactoryID));
    m_coin = LocalSave::GetDoubleIn(m_coinKey, 0.0, std::numeric_limits<double>::max());
    floorDic.reserve(records.size());
    for (const RefFloor* record : records) {
        // A floor is its record: without one there is nothing to build.
        if (!record) {
            engine::LogError("Factory " + std::to_string(FactoryID) + ": a floor without its record is skipped");
            continue;
        }
        floorDic.push_back(std::make_unique<FloorInfo>(this, record));
    }
    // The floors work out their gain and production time in their own constructors, so the sum can
    // be taken at once.
    RefreshSecondIncome();
}

std::string FactoryInfo::GetSaveKey(std::string_view key) const { return "Factory_" + std::string(key); }

void FactoryInfo::SetCoin(double value) {
    m_coin = std::nearbyint(value); // the default rounding mode sends halves to the even neighbour
    m_coinChanged = true;
    if (IsCurrntChooseFactory()) {
        static ReusedArgs::Site site;
        ReusedArgs args(site, 1);
        Send::SendMsg(SendType::FactoryCoinChange, args.Set(0, FactoryID).Args());
    }
}

// The two factors are widened to double before multiplying, so a large gain keeps its precision.
// With a bank of 5, a gain of 10 and both factors at 2 the bank becomes 5 + 2 * 10 * 2 = 45.
void FactoryInfo::AddCoin(double gain) {
    const float boost = BoostMgr::Instance().GetTotalMul();
    const float income = IncomeMgr::Instance().GetIncomeMul();
    SetCoin(m_coin + static_cast<double>(boost) * gain * static_cast<double>(income));
}

void FactoryInfo::CollectCoin() {
    CurrencyMgr::Instance().AddCoin(m_coin);
    SetCoin(0.0);
}

void FactoryInfo::SaveData() const {
    LocalSave::SetDouble(m_coinKey, m_coin);
}

void FactoryInfo::SaveDataIfChanged() {
    if (!m_coinChanged) return;
    // A second call in the same frame finds the mark cleared and writes nothing. SaveData itself
    // leaves the mark alone.
    m_coinChanged = false;
    SaveData();
}

void FactoryInfo::Update(float speedMul) {
    for (auto& floor : floorDic) floor->Update(speedMul);
}

void FactoryInfo::RefreshSecondIncome() {
    double sum = 0.0;
    for (const auto& floor : floorDic)
        if (floor->Level() > 0) sum += floor->GetPerSecondIncome();
    FloorsPerSecondIncome = sum;
}

void FactoryInfo::RefreshProfit() {
    for (auto& floor : floorDic) floor->RefreshProfit();
}

void FactoryInfo::RefreshFloorData() {
    for (auto& floor : floorDic) floor->RefreshData();
}

void FactoryInfo::OffTimeGain(std::int64_t offTime) {
    // Leaving here keeps the bank unmarked and sends no message when there is nothing to credit.
    if (offTime <= 0 || FloorsPerSecondIncome <= 0.0) return;
    auto& offline = OfflineMgr::Instance();
    AddCoin(offline.CountBoostReward(FloorsPerSecondIncome, offTime) * offline.GetOffTimeRewardMul());
}

void FactoryInfo::Reset() {
    SetCoin(0.0);
    for (auto& floor : floorDic) floor->Reset();
    // Must follow the floors' reset: with every level at 0 no floor counts and the sum becomes 0.
    RefreshSecondIncome();
}

bool FactoryInfo::IsCurrntChooseFactory() const { return FactoryMgr::Instance().CurFactoryID() == FactoryID; }

bool FactoryInfo::IsUnlock() const {
    if (floorDic.empty()) {
        engine::LogError("floorDic count is Error!");
        return false;
    }
    return floorDic.front()->Level() > 0;
}

int FactoryInfo::HasUnlockFloorNum() const {
    if (floorDic.empty()) {
        engine::LogError("floorDic count is Error!");
        return 0;
    }
    int count = 0;
    for (const auto& floor : floorDic)
        if (floor->Level() > 0) ++count;
    return count;
}

bool FactoryInfo::HasCanUnlockFloor() const {
    for (const auto& floor : floorDic)
        if (floor->State == FloorState::Lock && floor->CanUnlock()) return true;
    return false;
}

// The flag chooses between two different searches: true gives the last open floor, false the first
// one that is not open, which may be under construction. With floors 1 and 2 open, true returns
// floor 2 and false floor 3. Null means that no floor fits.
FloorInfo* FactoryInfo::GetLastFloor(bool isUnlock) const {
    if (isUnlock) {
        FloorInfo* last = nullptr;
        for (const auto& floor : floorDic)
            if (floor->State == FloorState::Unlock) last = floor.get();
        return last;
    }
    for (const auto& floor : floorDic)
        if (floor->State != FloorState::Unlock) return floor.get();
    return nullptr;
}

int FactoryInfo::GetCanUpgradeCount() const {
    int count = 0;
    for (const auto& floor : floorDic)
        if (floor->Level() <= 24 && (floor->CanUnlock() || floor->CanUpgrade())) ++count;
    return count;
}

// The prestige a floor needs grows with its position: the first floor needs level 25 and one
// prestige, the fifth level 25 and five.
bool FactoryInfo::IsFinished() const {
    for (const auto& floor : floorDic)
        if (floor->Level() < MAX_FLOOR_LEVEL || floor->PrestigeLv() < floor->GetFloorID()) return false;
    return true;
}

// Takes the number from the floor table, not the position within the factory;
// GetFloorInfoFromIndex takes the zero-based position in the list.
FloorInfo* FactoryInfo::GetFloorInfoFromID(int floorID) const {
    for (const auto& floor : floorDic)
        if (floor->RefFloor && floor->RefFloor->FloorID == floorID) return floor.get();
    return nullptr;
}

FloorInfo* FactoryInfo::GetFloorInfoFromIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(floorDic.size())) return nullptr;
    return floorDic[static_cast<size_t>(index)].get();
}
