/*
 * Simulates one fishing ground. Update steps the diamond timer, the fish and the ships in that
 * order; arrived fish pass to the dock store, and ships finish through RemoveFish, which only
 * queues them until the end of the frame. Money and diamonds gather in a store that Collect
 * empties into the balances. The store's setters write the save at once, while the diamond timer
 * is written only by SaveDiamondTimer. Views hear of changes by message, and only while this
 * factory is on screen.
 */
#include "game/harbour/FishModule.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "engine/core/FrameTime.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryInfo.h"
#include "game/economy/FactoryMgr.h"
#include "game/economy/IncomeMgr.h"
#include "game/frame/LocalSave.h"
#include "game/frame/Send.h"
#include "game/frame/SendArgsBuffer.h"
#include "game/harbour/FishInfo.h"
#include "game/harbour/FishLineData.h"
#include "game/harbour/FishShip.h"
#include "game/progression/boosts/BoostMgr.h"
#include "game/progression/levelgroups/LVMgr.h"
#include "game/services/MyAdManager.h"

// The time is set on the first call and is one value for the whole program, so collecting at one
// fishing ground restarts the gap for the others too.
DateTime& FishModule::LastShowInterAD() {
    static DateTime last = DateTime::Now();
    return last;
}

FishModule::FishModule(FactoryInfo* factory) : factoryInfo(factory) {
    LastShowInterAD(); // the interstitial gap counts from the first fishing ground made
    // Without a level group the level pointers stay null; the level getters then return 0, so the
    // ground stays locked instead of failing.
    if (LVInfoWorld* world = LVMgr::Instance().GetLVInfoWorld(FactoryID())) lVInfoGroup = &world->FishInfoGroup;
    if (lVInfoGroup != nullptr) {
        machineNumInfo = lVInfoGroup->GetLVInfo(LVProfitType::FishMachineNum);
        IncomeLvinfo = lVInfoGroup->GetLVInfo(LVProfitType::FishPrice);
    }
    if (machineNumInfo == nullptr) engine::LogError("LayerNumLvinfo == null");
    for (int i = 0; i < MaxFishMachine; ++i) FishMachineInfos.emplace_back(FactoryID(), i, i < MachineNum());
    // The first ship is called at once; it sits still until the fishing ground is unlocked.
    CallNewFish();
    double money = 0.0;
    if (LocalSave::HasKey(MoneyKey())) LocalSave::TryGetDouble(MoneyKey(), money);
    // A negative or non-finite amount would otherwise be carried into the balances by Collect.
    if (!std::isfinite(money) || money < 0.0) {
        engine::LogError(MoneyKey() + " holds no amount of coins: " + LocalSave::GetString(MoneyKey(), "") + "; read as 0");
        money = 0.0;
    }
    // The loaded values go straight into the fields, because the setters would write them back to
    // the save.
    m_storeMoney = money;
    m_startCoinViewNum = std::clamp(LocalSave::GetInt(CoinViewKey(), 0), 0, MaxCoinView);
    m_hasStoreDiamondNum = std::max(LocalSave::GetInt(DiamondKey(), 0), 0);
    // A restart goes on with the diamond's period where it stood; a bad value starts a fresh period.
    const float ran = LocalSave::GetFloat(DiamondTimerKey(), 0.0f);
    // Only a time inside the period is taken: 45 resumes with 75 seconds to go, while 120 or more,
    // a negative value or NaN leaves the timer at its start.
    if (ran >= 0.0f && ran < DiamondCreatCD) DiamondUpdateTimer.timer = ran;
}

FishModule::~FishModule() = default;

int FishModule::FactoryID() const { return factoryInfo ? factoryInfo->FactoryID : 0; }
int FishModule::MachineNum() const { return machineNumInfo ? machineNumInfo->Lv() : 0; }
int FishModule::FishPriceLv() const { return IncomeLvinfo ? IncomeLvinfo->Lv() : 0; }
bool FishModule::IsCurrent() const { return factoryInfo && FactoryMgr::Instance().CurFactoryID() == FactoryID(); }

std::string FishModule::DiamondKey() const { return "HasStoreDiamondNum_SAVE_KEY_" + std::to_string(FactoryID()); }
std::string FishModule::DiamondTimerKey() const { return "DiamondTimer_SAVE_KEY_" + std::to_string(FactoryID()); }
void FishModule::SaveDiamondTimer() const { LocalSave::SetFloat(DiamondTimerKey(), DiamondUpdateTimer.timer); }
std::string FishModule::CoinViewKey() const { return "StartCoinViewNum_SAVE_KEY_" + std::to_string(FactoryID()); }
std::string FishModule::MoneyKey() const { return "StoreMoney_SAVE_KEY_" + std::to_string(FactoryID()); }

void FishModule::SetHasStoreDiamondNum(int value) {
    m_hasStoreDiamondNum = value;
    LocalSave::SetInt(DiamondKey(), value);
}
void FishModule::SetStartCoinViewNum(int value) {
    m_startCoinViewNum = value;
    LocalSave::SetInt(CoinViewKey(), value);
}
void FishModule::SetStoreMoney(double value) {
    m_storeMoney = value;
    // The store is not a whole number of coins: it is kept to the last digit.
    LocalSave::SetString(MoneyKey(), engine::FormatDouble(value));
}

void FishModule::Update() {
    // A locked ground stands still: no diamond time passes and neither fish nor ships move.
    if (MachineNum() <= 0) return;
    const float dt = engine::GetFrameTime().deltaTime();
    if (DiamondUpdateTimer.Update(dt)) SetHasStoreDiamondNum(m_hasStoreDiamondNum + 1);
    for (auto& fish : fishInfos) fish->Update(dt);
    // Arrivals go onto the dock in the order they swim in.
    auto kept = fishInfos.begin();
    // Compacts the list in place: fish still swimming slide forward over the gaps and keep their
    // order, and the emptied tail is erased afterwards. With A, B, C and B arrived, A and C stay
    // in slots 0 and 1.
    for (auto& fish : fishInfos) {
        if (!fish->isOver()) {
            *kept++ = std::move(fish);
            continue;
        }
        // The line index has to be read before the next statement moves the fish away.
        fishStore.PushFish(fish->LineIndex);
        RetireFish(std::move(fish));
    }
    fishInfos.erase(kept, fishInfos.end());
    // A ship that starts to leave calls the next one: it joins the list and moves from the next frame.
    for (size_t i = 0, n = FishShips.size(); i < n; ++i) FishShips[i]->stateMachine.Update(dt, FishShipSpeed);
    // Ships are taken out only after the loop above, which walks FishShips by index and would skip
    // one if the list shrank under it.
    for (FishShip* ship : RemoveShipCache) {
        auto it = std::find_if(FishShips.begin(), FishShips.end(),
                               [ship](const std::shared_ptr<FishShip>& s) { return s.get() == ship; });
        if (it == FishShips.end()) continue;
        // This reference keeps the ship alive after it leaves the list, so the message can still
        // carry it.
        std::shared_ptr<FishShip> gone = std::move(*it);
        gone->isOver = true;
        FishShips.erase(it);
        if (IsCurrent()) Send::SendMsg(SendType::RemoveFishSHip, {std::any(gone)});
    }
    RemoveShipCache.clear();
}

void FishModule::AddFish(int index) {
    // With no path for this index the fish counts as arrived, and the next Update puts it on the
    // dock.
    std::shared_ptr<FishInfo> fish = NewFish(FishLineData::Instance().GetMoveHelp(index), index);
    fishInfos.push_back(fish);
    static SendArgsBuffer args;
    if (IsCurrent()) Send::SendMsg(SendType::AddFish, args.Set(fish));
}

std::shared_ptr<FishInfo> FishModule::NewFish(MoveHelp* path, int lineIndex) {
    // Fish come and go several times a second: one that arrived and that no view holds swims again.
    auto spare = std::find_if(m_spareFish.begin(), m_spareFish.end(),
                              [](const std::shared_ptr<FishInfo>& f) { return f.use_count() == 1; });
    // A use count of 1 means that only the spare list still holds the fish. One that a view still
    // holds must not be reset, or its model would jump to the new path.
    if (spare == m_spareFish.end()) return std::make_shared<FishInfo>(path, lineIndex);
    std::shared_ptr<FishInfo> fish = std::move(*spare);
    *spare = std::move(m_spareFish.back());
    // The last spare has filled the gap, so nothing else shifts; the order of the spares does not
    // matter.
    m_spareFish.pop_back();
    *fish = FishInfo(path, lineIndex);
    return fish;
}

void FishModule::RetireFish(std::shared_ptr<FishInfo> fish) {
    // Beyond 64 spares the fish is let go, which bounds the list.
    if (fish != nullptr && m_spareFish.size() < kMaxSpareFish) m_spareFish.push_back(std::move(fish));
}

void FishModule::CallNewFish() {
    auto ship = std::make_shared<FishShip>(this);
    FishShips.push_back(ship);
    if (IsCurrent()) Send::SendMsg(SendType::AddFishShip, {std::any(ship)});
}

// A ship that asks twice is queued once. The pointer is only compared with the list in Update,
// which drops the ship there.
void FishModule::RemoveFish(FishShip* fishShip) {
    if (std::find(RemoveShipCache.begin(), RemoveShipCache.end(), fishShip) == RemoveShipCache.end())
        RemoveShipCache.push_back(fishShip);
}

double FishModule::AddMoneyStore() {
    SetStartCoinViewNum(m_startCoinViewNum + 1);
    // At ten piles the count goes to 11 and straight back to 10, so the pile count stops growing
    // while the money goes on adding up.
    if (m_startCoinViewNum > MaxCoinView) SetStartCoinViewNum(MaxCoinView);
    // Each price level adds 5 percent. At level 10 the factor is 1.5, so a floor income of 100 per
    // second gives 100 * 20 * 1.5 = 3000 coins before the multipliers.
    const float priceMul = 1.0f + 0.05f * static_cast<float>(FishPriceLv());
    const double AddCoin = (factoryInfo ? factoryInfo->FloorsPerSecondIncome : 0.0) * 20.0 * priceMul;
    const double boosted = RecalIncome(AddCoin);
    // The store and the message get the multiplied amount, while the caller gets the plain one.
    SetStoreMoney(m_storeMoney + boosted);
    if (IsCurrent()) Send::SendMsg(SendType::FishAddMoney, {std::any(boosted)});
    return AddCoin;
}

// The multipliers are read at the moment of payment, so a boost that starts later does not change
// money already stored.
double FishModule::RecalIncome(double AddCoin) const {
    return IncomeMgr::Instance().GetIncomeMul() * AddCoin * BoostMgr::Instance().GetTotalMul();
}

void FishModule::Collect() {
    // Both amounts are paid out before the setters below clear them; the other way round would pay
    // nothing.
    CurrencyMgr::Instance().AddDiamond(m_hasStoreDiamondNum);
    CurrencyMgr::Instance().AddCoin(m_storeMoney);
    SetHasStoreDiamondNum(0);
    SetStoreMoney(0.0);
    SetStartCoinViewNum(0);
    const DateTime now = DateTime::Now();
    // The gap is cut to whole seconds and must exceed 60: after 60.9 seconds it is 60 and no
    // interstitial is asked for, after 61 it is.
    const long long gap = (now - LastShowInterAD()) / DateTime::MsPerSecond;
    engine::LogInfo("TimeGap:" + std::to_string(gap));
    if (gap > InterstitialGapSeconds) MyAdManager::Instance().ShowInterstitialAD();
    // The clock restarts on every collection, with or without an interstitial, so collecting every
    // 30 seconds never reaches the gap.
    LastShowInterAD() = now;
}

bool FishModule::HasUnlock() const { return MachineNum() > 0; }

bool FishModule::CanUnlock() const { return factoryInfo && factoryInfo->HasUnlockFloorNum() > 1; }

bool FishModule::CallUnlock() {
    // The null test has to come first, as the last condition reads the level through the pointer.
    if (machineNumInfo == nullptr || HasUnlock() || !CanUnlock() || !machineNumInfo->CanUpgrade()) return false;
    machineNumInfo->Upgrade(false);
    // Opening a ground also restarts the interstitial gap, so a collection within the next minute
    // shows none.
    LastShowInterAD() = DateTime::Now();
    return true;
}

bool FishModule::HasAnyCanlvUp() const {
    return lVInfoGroup != nullptr && lVInfoGroup->HasEnyCanUpgrade();
}

void FishModule::RefreshMachine() {
    // Level 2 opens machines 0 and 1 and leaves 2 and 3 locked.
    for (auto& machine : FishMachineInfos) machine.RefreshUnlock(machine.index < MachineNum());
    // A world reset sends every ship away; the fishing ground bought again in the next run needs one.
    if (HasUnlock() && FishShips.empty()) CallNewFish();
}

// Drops everything in motion but leaves the money, diamonds, coin piles and diamond timer alone.
// The machines are locked outright, whatever the level says at this moment; RefreshMachine brings
// them back in line with it.
void FishModule::Reset() {
    fishInfos.clear();
    for (auto& machine : FishMachineInfos) machine.RefreshUnlock(false);
    // Views may still share a ship after the list lets go of it, and this flag tells them it is
    // finished.
    for (auto& ship : FishShips) ship->isOver = true;
    FishShips.clear();
    // The queue holds plain pointers, which must not outlive the ships just released.
    RemoveShipCache.clear();
    fishStore.Reset();
}
