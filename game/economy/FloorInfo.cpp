/*
 * Carries one floor from locked through building to producing, and turns its boats' trips into
 * coins for the factory. Level, prestige and timer start are saved as they change, while the state
 * is worked out from them on loading. The prices and multipliers feed cached figures (gain,
 * productTime, TotalUnlockTime), which RefreshData renews, so every change of level or prestige
 * must be followed by it. TryUnlock, the timer and TryUpgrade all end in UpgradeSuccess, which
 * raises the level and informs the factory, the manager and the listeners. An open floor sends out
 * boats from Update and keeps finished ones for reuse.
 */
#include "game/economy/FloorInfo.h"

#include "engine/core/Clock.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FrameTime.h"
#include "engine/core/Log.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryInfo.h"
#include "game/economy/FactoryMgr.h"
#include "game/economy/ReusedArgs.h"
#include "game/frame/LocalSave.h"
#include "game/frame/RefFloor.h"
#include "game/frame/RefProduct.h"
#include "game/frame/Send.h"
#include "game/frame/TimeMgr.h"
#include "game/frame/ToolMgr.h"
#include "game/harbour/LockLayout.h"
#include "game/harbour/MoveHelp.h"
#include "game/harbour/ShipLineData.h"
#include "game/progression/achievements/AchievementMgr.h"
#include "game/progression/ceo/CEOMgr.h"
#include "game/progression/upgrades/UpgradeMgr.h"
#include "game/scene/ModelDistribute.h"
#include "game/services/MyAdManager.h"
#include "game/services/MyEventManager.h"
#include "game/services/SDKBundle.h"

const char* FloorStateName(FloorState state) {
    switch (state) {
    case FloorState::Lock: return "Lock";
    case FloorState::Unlock: return "Unlock";
    case FloorState::WaitCutDown: return "WaitCutDown";
    case FloorState::CompleteCutDown: return "CompleteCutDown";
    }
    return "Unknown";
}

namespace {

// In double the exponent may go past 9, where a power of ten no longer fits an int.
double Pow10(int exponent) { return std::pow(10.0, static_cast<double>(exponent)); }

int64_t NowSeconds() { return TimeMgr::Instance().GetTimeStamp(true); }

} // namespace

// Runs inside the factory's own constructor, while its list of floors is still being filled, so
// nothing here may look up the other floors. Both pointers are kept but not owned.
FloorInfo::FloorInfo(::FactoryInfo* factory, const ::RefFloor* record) : RefFloor(record), FactoryInfo(factory) {
    FactoryID = factory ? factory->FactoryID : (record ? record->Factory : 0);
    // A floor is at most level 25 and prestiged at most as often as its position; its timer started within
    // the calendar the clock knows.
    m_level = LocalSave::GetIntIn(GetSaveKey(FLOOR_LEVEL), 0, 0, 25);
    m_prestigeLv = LocalSave::GetIntIn(GetSaveKey(FLOOR_PRESTIGE_LEVEL), 0, 0, std::max(GetFloorID(), 0));
    m_unlockTime = LocalSave::GetLongIn(GetSaveKey(FLOOR_UNLOCK_TIME), 0, engine::kLatestUtcMs / 1000);

    // The level is tested first, so an open floor stays open whatever its saved timer says.
    if (m_level > 0)
        State = FloorState::Unlock;
    else if (m_unlockTime >= 1)
        State = FloorState::WaitCutDown;
    else
        State = FloorState::Lock;
    if (RefFloor) FactoryType = RefFloor->FactoryType;
    // Every third world's three highest floors sail the long lines; asked several times per boat a frame.
    const int remainder = RawRemainder();
    // Raw remainders 3, 4 and 0 are positions 3, 4 and 5.
    m_isLongFloor = ToolMgr::GetRemainder(FactoryID, 3) == 2 && (remainder == 0 || remainder > 2);
    CurStepLevel = m_level % 5 + 1;
    // Needs the loaded level and prestige, and must run before the timer check at the end, which
    // divides by the TotalUnlockTime set here.
    RefreshProfit();

    const int position = GetFloorID();
    moveHelp = ShipLineData::Instance().GetMoveHelp(position, FactoryID);
    LockLayout::Build(this, FactoryID, position, HasWaterNum(position), doorInfos, waterLevelInfos);
    TractorInfos.reserve(6);
    RefreshTractorInfosNum();
    // The channel is handed the move data and the address of the door list, so both are prepared
    // above.
    ChannelInfo = ::ChannelInfo(this, moveHelp, LineLength(), ShipLineData::Instance().GetDiviedeData(position, FactoryID),
                                &doorInfos);
    productInfoList.reserve(8);
    m_spareProducts.reserve(8);

    // A timer that ran out while the game was closed waits for the player's confirmation.
    if (State == FloorState::WaitCutDown && GetUnlockTimeProgress() >= 1.0f) State = FloorState::CompleteCutDown;
}

FloorInfo::~FloorInfo() = default;

// ---- saved values ----

void FloorInfo::SetLevel(int value) {
    m_level = value;
    CurStepLevel = m_level % 5 + 1;
    LocalSave::SetInt(GetSaveKey(FLOOR_LEVEL), m_level);
}

void FloorInfo::SetUnlockTime(int64_t value) {
    m_unlockTime = value;
    LocalSave::SetLong(GetSaveKey(FLOOR_UNLOCK_TIME), m_unlockTime);
}

void FloorInfo::SetPrestigeLv(int value) {
    m_prestigeLv = value;
    LocalSave::SetInt(GetSaveKey(FLOOR_PRESTIGE_LEVEL), m_prestigeLv);
}

// Floor 7 of factory 2 gets the stem followed by _7_2. Saved progress is found by this exact text,
// so a change of format would lose it.
std::string FloorInfo::GetSaveKey(std::string_view stem) const {
    std::string key(stem);
    key += '_';
    key += std::to_string(RefFloor ? RefFloor->FloorID : 0);
    key += '_';
    key += std::to_string(RefFloor ? RefFloor->Factory : 0);
    return key;
}

// ---- queries ----

int FloorInfo::RawRemainder() const { return RefFloor ? RefFloor->FloorID % 5 : 0; }

// The position within the factory, 1 to 5: floor number 7 gives 2, and 10 gives 5 because its
// remainder is 0.
int FloorInfo::GetFloorID() const {
    const int r = RawRemainder();
    return r == 0 ? 5 : r;
}

bool FloorInfo::IsCurrentFactory() const { return FactoryInfo && FactoryInfo->IsCurrntChooseFactory(); }


// A step level of 3 gives (3 - 1) / 5 = 0.4. Above LAST_STEP_Level the scale changes to ten
// levels, so three levels past it give 0.3.
float FloorInfo::GetStepProgress() const {
    if (m_level > LAST_STEP_Level) return static_cast<float>(m_level - LAST_STEP_Level) / 10.0f;
    return static_cast<float>(CurStepLevel - 1) / 5.0f;
}

double FloorInfo::GetGain() const {
    if (m_level < 1 || !RefFloor) return 0.0;
    // The level term and the CEO factor are single precision, as the balance was made with them.
    const float levelTerm = 7.0f * static_cast<float>(m_level - 1) + 10.0f;
    const float ceo = 1.0f + CEOMgr::Instance().GetTypeAddition(CEOSkillType::Profits);
    const double base = BASE_DATA_MUL * Pow10(RefFloor->FloorID - 1) * static_cast<double>(levelTerm) *
                        static_cast<double>(ceo);
    // CurPrestigeProfit is a cached factor, so RefreshData renews it before it calls this.
    return base * productPriceMul * revenueMul * CurPrestigeProfit * achieveProfit * efficiencyMul;
}

float FloorInfo::LevelSpeed() const {
    if (m_level < 1) return BASE_SPEED;
    const RefProduct* product = RefProduct::GetRef(m_level);
    return product ? product->Speed : BASE_SPEED;
}

// Besides returning the speed it stores productTime, which the income per second depends on. At
// level 0 it leaves productTime as it was; FactoryInfo does not count such floors.
float FloorInfo::GetSpeed() {
    if (m_level < 1) return BASE_SPEED;
    const float speed = LevelSpeed();
    // A zero speed in the table would make the production time endless; it reads as no income instead.
    productTime = speed > 0.0f ? static_cast<float>(DISTANCE) / speed : 0.0f;
    // Efficiency is left out of productTime because gain already contains it; in both, the income
    // per second would count it twice.
    return speed * efficiencyMul;
}

double FloorInfo::GetPerSecondIncome() const {
    // A time of 0 marks a floor without production and must not reach the division. Otherwise a
    // gain of 100 every 4 seconds is 25 a second, times the boost factor.
    if (productTime == 0.0f) return 0.0;
    const double boost = FactoryMgr::Instance().BoostOpen ? INCOME_BOOST_MUL : INCOME_NORMAL_MUL;
    return gain / productTime * boost;
}

// Passing 0 asks for the floor's present prestige. Two prestiges give 4 * 4 = 16.
double FloorInfo::GetPrestigeProfit(int lv) const {
    return std::pow(4.0, static_cast<double>(lv == 0 ? m_prestigeLv : lv));
}

double FloorInfo::GetUpgradeCost() const {
    if (!RefFloor) return 0.0;
    const int r = RawRemainder();
    const CEOSkillType kind = (r == 1 || r == 2 || r == 3) ? CEOSkillType::UpgradePrice1 : CEOSkillType::UpgradePrice2;
    const double ceo = 1.0 + CEOMgr::Instance().GetTypeAddition(kind);
    // The price grows in proportion to the level, so level 6 costs six times level 1, and by a
    // factor of 4 with each prestige, just as the gain does. At level 0 it is 0, which
    // TrySkipUnlockTime relies on.
    return Pow10(RefFloor->FloorID) * 4.0 * RefFloor->GrindRate * NEW_BALANCE_MUL * m_level * ceo * CurPrestigeProfit;
}

double FloorInfo::GetUnlockCost() const {
    if (!RefFloor || RefFloor->FloorID == 1) return 0.0;
    const ::RefFloor* previous = ::RefFloor::GetRef(RefFloor->FloorID - 1);
    if (!previous) return 0.0;
    // The price depends on the previous floor's GrindRate: for floor 3 after a rate of 2 the
    // factor is 3 * 2 + 1 = 7, and the whole price 10^4 * baseCostMul * 7.
    const float grind = 3.0f * static_cast<float>(previous->GrindRate) + 1.0f;
    return Pow10(RefFloor->FloorID + 1) * baseCostMul * static_cast<double>(grind);
}

float FloorInfo::GetUnlockTime() const {
    if (!RefFloor) return 0.0f;
    // The result is in minutes; the timer code multiplies it by minuteToSecond.
    return RefFloor->UnlockTime * (1.0f + CEOMgr::Instance().GetTypeAddition(CEOSkillType::FloorTime));
}

float FloorInfo::GetUnlockTimeProgress() const {
    if (m_unlockTime < 1) return 0.0f;
    // A building time of 0 is over as soon as it starts.
    if (TotalUnlockTime <= 0.0f) return 1.0f;
    const float p = static_cast<float>(NowSeconds() - m_unlockTime) / (TotalUnlockTime * minuteToSecond);
    // A clock set back to before the start gives a negative share, which reads as no progress.
    if (p < 0.0f) return 0.0f;
    return std::min(p, 1.0f);
}

// Five diamonds for each whole minute left and five on top, so never less than 5. A 10 minute
// build at a quarter of its time has 7.5 minutes left: 5 * 7 + 5 = 40.
double FloorInfo::GetSkipUnlockTimeCost() const {
    const float remaining = TotalUnlockTime * (1.0f - GetUnlockTimeProgress());
    return 5.0 * std::trunc(static_cast<double>(remaining)) + 5.0;
}

// Looks at level and price, not at the state. A closed floor at level 0 has an upgrade price of 0
// and can pass, so TryUpgrade tests the state as well.
bool FloorInfo::CanUpgrade() const { return m_level <= 24 && CurrencyMgr::Instance().Gold() >= GetUpgradeCost(); }

bool FloorInfo::CanUnlock() const { return m_level <= 24 && CurrencyMgr::Instance().Gold() >= GetUnlockCost(); }

bool FloorInfo::CanSkipUnlockTime() const { return CurrencyMgr::Instance().Diamond() >= GetSkipUnlockTimeCost(); }

// ---- multipliers ----

void FloorInfo::RefreshProfit() {
    auto& upgrades = UpgradeMgr::Instance();
    ConveyorSpeedMul = 1.0f + upgrades.GetProfit(ProfitType::ConveyorSpeed, FactoryID);
    productPriceMul = 1.0f + upgrades.GetProfit(ProfitType::ProductPrice, FactoryID);
    const int r = RawRemainder();
    // Efficiency and revenue upgrades act on positions 1 to 3; the two highest floors keep the
    // values they have.
    if (r == 1 || r == 2 || r == 3) {
        efficiencyMul = 1.0f + upgrades.GetProfit(ProfitType::Efficiency, FactoryID);
        revenueMul = 1.0f + upgrades.GetProfit(ProfitType::Revenue, FactoryID);
    }
    // Every claimed goal of the factory adds its Profit to the gain factor; a new world, with no claims left,
    // brings the factor back to 1.
    if (RefFloor) achieveProfit = 1.0f + AchievementMgr::Instance().GetProfit(RefFloor->Factory);
    // Comes last because gain is computed from the multipliers set above.
    RefreshData();
}

// The order matters: the prestige factor goes into the gain, so it is set first. GetSpeed is
// called for the productTime it stores, and its result is dropped.
void FloorInfo::RefreshData() {
    CurPrestigeProfit = std::pow(4.0, static_cast<double>(m_prestigeLv));
    GetSpeed();
    gain = GetGain();
    TotalUnlockTime = GetUnlockTime();
}

// ---- per frame ----

void FloorInfo::Update(float speedMul) {
    switch (State) {
    case FloorState::WaitCutDown:
        // The timer is real time: the speed boost does not shorten it, and it is looked at once a second.
        curTime += engine::GetFrameTime().deltaTime();
        if (curTime >= REFRESH_TIME) {
            curTime = 0.0f;
            CheckUnlockTimeProgress();
        }
        break;
    case FloorState::Unlock: {
        CreatShipUpdate();
        const float mul = ConveyorSpeedMul * speedMul;
        // An item that leaves the line during its step shifts the next one into its place; that one waits
        // for the next frame.
        for (size_t i = 0; i < productInfoList.size(); ++i) productInfoList[i]->Update(mul, ProductinfoSpeed);
        LockLayout::Update(doorInfos, waterLevelInfos, mul, engine::GetFrameTime().deltaTime());
        for (auto& tractor : TractorInfos) tractor.Update(mul, TractorSpeed, ProductinfoSpeed);
        // Only the pointer is dropped; the boat stays on the line and in the list.
        if (curActiveProductInfo && ChannelInfo.HasReazhOverPOs(*curActiveProductInfo)) curActiveProductInfo = nullptr;
        break;
    }
    case FloorState::Lock:
    case FloorState::CompleteCutDown: break;
    }
}

// A new boat sets out once every boat on the line has FirstComplete set; an empty line gets one at
// once. This runs before the boats move, so a boat that completes in this frame lets the next one
// out in the following frame.
void FloorInfo::CreatShipUpdate() {
    for (const auto& item : productInfoList)
        if (!item->FirstComplete) return;
    curActiveProductInfo = nullptr;
    Produce();
}

// ---- the line's boats ----

std::unique_ptr<ProductInfo> FloorInfo::NewProductInfo() {
    if (m_spareProducts.empty()) return std::make_unique<ProductInfo>();
    std::unique_ptr<ProductInfo> item = std::move(m_spareProducts.back());
    m_spareProducts.pop_back();
    // A reused boat is a new boat: nothing of its last trip is left (its list keeps its room).
    std::vector<FloorInfo*> blocks = std::move(item->BlockFloorinfo);
    *item = ProductInfo{};
    blocks.clear();
    item->BlockFloorinfo = std::move(blocks);
    return item;
}

void FloorInfo::Produce() {
    const int model = ModelDistribute::Instance().GetRandomShipModelIndex(FactoryID);
    AddProductInfo(NewProductInfo(), model);
    static ReusedArgs::Site site;
    ReusedArgs args(site, 4);
    args.Set(0, AchievementType::Product).Set(1, RefFloor ? RefFloor->ProductID : 0).Set(2, 1).Set(3, FactoryID);
    // Sent for every factory, on screen or not, so production elsewhere is reported too.
    Send::SendMsg(SendType::AddAchievement, args.Args());
}

// Takes ownership of the boat and returns a plain pointer to it, which stays valid while the floor
// lives because removed boats go to the spares.
ProductInfo* FloorInfo::AddProductInfo(std::unique_ptr<ProductInfo> item, int modelIndex) {
    if (!item) return nullptr;
    ProductInfo* raw = item.get();
    for (const auto& held : productInfoList)
        if (held.get() == raw) return raw;
    // The boat is set up before it joins the list and is announced, so listeners get one that is
    // ready.
    raw->RecycleSetData(this, modelIndex);
    productInfoList.push_back(std::move(item));
    curActiveProductInfo = raw;
    if (IsCurrentFactory()) {
        static ReusedArgs::Site site;
        ReusedArgs args(site, 3);
        Send::SendMsg(SendType::ProductInfoChange, args.Set(0, RefFloor->FloorID).Set(1, true).Set(2, raw).Args());
    }
    return raw;
}

ProductInfo* FloorInfo::AddProductInfo_force(std::unique_ptr<ProductInfo> item, int modelIndex) {
    return AddProductInfo(std::move(item), modelIndex);
}

// The pointer is only compared with the held ones, so null or a boat that is not on the line
// changes nothing and sends nothing.
void FloorInfo::RemoveProductInfo(ProductInfo* item) {
    auto it = std::find_if(productInfoList.begin(), productInfoList.end(),
                           [item](const std::unique_ptr<ProductInfo>& held) { return held.get() == item; });
    if (it == productInfoList.end()) return;
    // The boat is kept for the next one: whoever still points at it (the views, until they hear the message)
    // points at a live object.
    m_spareProducts.push_back(std::move(*it));
    productInfoList.erase(it);
    if (curActiveProductInfo == item) curActiveProductInfo = nullptr;
    if (IsCurrentFactory()) {
        static ReusedArgs::Site site;
        ReusedArgs args(site, 3);
        Send::SendMsg(SendType::ProductInfoChange, args.Set(0, RefFloor->FloorID).Set(1, false).Set(2, item).Args());
    }
}

void FloorInfo::AddCoin(int stage) {
    if (!FactoryInfo) {
        engine::LogError("Factory Info is null!");
        return;
    }
    const double coins = gain * IncomeNeedMul;
    // The factory applies its boost and income factors to this amount itself. The message below
    // carries the amount before them, so it can be smaller than what the bank gains.
    FactoryInfo->AddCoin(coins);
    if (IsCurrentFactory()) {
        static ReusedArgs::Site site;
        ReusedArgs args(site, 3);
        Send::SendMsg(SendType::FloorEarnCoin, args.Set(0, RefFloor->FloorID).Set(1, coins).Set(2, stage).Args());
    }
}

// ---- buying and building ----

bool FloorInfo::TryUnlock(bool skipTime, bool isAdUnlock) {
    if (!CanUnlock() || State == FloorState::Unlock) return false;
    IsAdUnlock = isAdUnlock;
    // The price is taken before any state changes, for a timed start as well as for immediate
    // building.
    CurrencyMgr::Instance().MinusCoin(GetUnlockCost());
    if (TotalUnlockTime > 0.0f && !skipTime) {
        if (State == FloorState::Lock) {
            State = FloorState::WaitCutDown;
            SetUnlockTime(NowSeconds());
            Send::SendMsg(SendType::RefreshFloorView, {std::any(this)});
            return false;
        }
        SetUnlockTime(0);
    }
    UpgradeSuccess();
    if (IsCurrentFactory()) Send::SendMsg(SendType::FloorUnlock, {std::any(this)});
    return true;
}

// Runs about once a second while the floor is waiting, and once more when the time is skipped.
// Above the first position an ended timer only moves the floor to CompleteCutDown; its level stays
// 0 until the player confirms.
void FloorInfo::CheckUnlockTimeProgress() {
    if (GetUnlockTimeProgress() < 1.0f) {
        Send::SendMsg(SendType::CheckUnlockTimeChange);
        return;
    }
    if (RawRemainder() == 1) {
        // A factory's first floor opens by itself when its timer ends. Its price was paid when the timer
        // started, so it is built here without a second charge.
        SetUnlockTime(0);
        UpgradeSuccess();
        if (IsCurrentFactory()) Send::SendMsg(SendType::FloorUnlock, {std::any(this)});
    } else {
        State = FloorState::CompleteCutDown;
    }
    Send::SendMsg(SendType::RefreshFloorView, {std::any(this)});
}

bool FloorInfo::TrySkipUnlockTime(UnLockType type) {
    if (m_unlockTime < 1) return false;
    // Only diamonds are charged here; the other ways of skipping cost nothing in this method.
    if (type == UnLockType::Diamond) {
        if (!CanSkipUnlockTime()) return false;
        auto& currency = CurrencyMgr::Instance();
        // The price depends on the time left, so it is taken before the timer is touched.
        currency.SetDiamond(currency.Diamond() - GetSkipUnlockTimeCost());
    }
    if (RawRemainder() == 1) {
        // TryUpgrade accepts only an open floor, so the state is set first. With the level still 0
        // the upgrade price is 0 and the first floor is built without a further charge.
        State = FloorState::Unlock;
        const bool built = TryUpgrade();
        if ((type == UnLockType::AD || type == UnLockType::Diamond) && built)
            Send::SendMsg(SendType::FloorUnlock, {std::any(this)});
        return true;
    }
    // Moving the start back by the whole building time makes the timer read as ended, so the usual
    // check finishes the job. A 10 minute build gets a start 600 seconds ago.
    SetUnlockTime(NowSeconds() - static_cast<int64_t>(std::floor(TotalUnlockTime * minuteToSecond)));
    CheckUnlockTimeProgress();
    Send::SendMsg(SendType::FloorUpgrade, {std::any(RefFloor ? RefFloor->Factory : 0), std::any(RefFloor ? RefFloor->FloorID : 0)});
    return true;
}

// ---- level-up and prestige ----

bool FloorInfo::TryUpgrade() {
    if (!CanUpgrade() || State != FloorState::Unlock) return false;
    // Must come before UpgradeSuccess: the price depends on the level, and afterwards it would be
    // that of the next one.
    CurrencyMgr::Instance().MinusCoin(GetUpgradeCost());
    UpgradeSuccess();
    return true;
}

// The common end of opening a floor and raising its level; it charges nothing, so callers take the
// price first.
void FloorInfo::UpgradeSuccess() {
    State = FloorState::Unlock;
    SetLevel(m_level + 1);
    RefreshData();
    RefreshTractorInfosNum();
    // The factory's sum is renewed before the message, because the manager answers it by adding up
    // the stored sums.
    if (FactoryInfo) FactoryInfo->RefreshSecondIncome();
    Send::SendMsg(SendType::TrySetTotalSecondIncome);
    const int factory = RefFloor ? RefFloor->Factory : FactoryID;
    const int floorID = RefFloor ? RefFloor->FloorID : 0;
    if (IsCurrentFactory()) Send::SendMsg(SendType::FloorUpgrade, {std::any(factory), std::any(floorID)});

    // True only when the floor has just opened. A prestige also puts the level at 1 but sets it
    // directly, so these announcements are not repeated.
    if (m_level == 1) {
        auto& mgr = FactoryMgr::Instance();
        if (!mgr.ShowNextWorld() && RefFloor && RefFloor->GrindRate >= 1) mgr.SetShowNextWorld(true);
        Send::SendMsg(SendType::UnlockFloorSuccess, {std::any(floorID), std::any(State)});
        SDKBundle::LevelTotalEvent();
        if (GetFloorID() == 1) {
            Send::SendMsg(SendType::MissionValueAdd,
                          {std::any(MissionType::UnlockFactory), std::any(static_cast<double>(factory)), std::any(factory)});
            MyEventManager::TrackCustomEvent("FactoryUnlock", EventValues{EventValue(factory)});
        }
        Send::SendMsg(SendType::ShowNewFloor, {std::any(this)});
        MyAdManager::Instance().ShowInterstitialAD();
        // The two missions count differently: this one gets the number from the floor table, the
        // next one the position within the factory. Floor 7 reports 7 here and 2 there.
        Send::SendMsg(SendType::MissionValueAdd,
                      {std::any(MissionType::ReachFloorAny), std::any(static_cast<double>(floorID)), std::any(0)});
        Send::SendMsg(SendType::MissionValueAdd, {std::any(MissionType::ReachFloor),
                                                  std::any(static_cast<double>(GetFloorID())), std::any(factory)});
        MyEventManager::TrackCustomEvent("production", EventValues{EventValue(floorID)});
        SDKBundle::LevelTotalEvent();
    }
    // The search through all factories is worth making only when this floor is itself complete:
    // position 3 needs level 25 and three prestiges.
    if (m_level >= 25 && m_prestigeLv >= GetFloorID()) FactoryMgr::Instance().CheckAllComplete();
    if (FactoryInfo && FactoryInfo->GetFloorInfoFromID(2) && m_prestigeLv <= 0 && factory == 1)
        Send::SendMsg(SendType::ShowRate, {std::any(floorID), std::any(m_level)});
}

// Tests no condition and takes no price; that is left to the caller. The level returns to 1, not
// 0, so the floor stays open. At the first prestige from level 25 the level term falls from 178 to
// 10 while the factor rises from 1 to 4, so the gain goes from 178 parts to 40.
void FloorInfo::PrestigeUpgrade() {
    SetPrestigeLv(m_prestigeLv + 1);
    SetLevel(1);
    RefreshData();
    if (FactoryInfo) FactoryInfo->RefreshSecondIncome();
    // Has to follow the factory's own sum, which it adds up.
    FactoryMgr::Instance().RefreshTotalPerSecondIncome();
    RefreshTractorInfosNum();
    Send::SendMsg(SendType::FloorPrestigeUpgrade, {std::any(this)});
    MyEventManager::TrackCustomEvent("PrestigeUp", EventValues{EventValue(RefFloor ? RefFloor->FloorID : 0), EventValue(m_prestigeLv)});
}

void FloorInfo::Reset() {
    SetPrestigeLv(0);
    SetLevel(0);
    SetUnlockTime(0);
    gain = GetGain();
    State = FloorState::Lock;
    // The boats move to the spares instead of being destroyed, so pointers still held elsewhere
    // stay valid.
    for (auto& item : productInfoList) m_spareProducts.push_back(std::move(item));
    productInfoList.clear();
    curActiveProductInfo = nullptr;
    CurStepLevel = 1;
    // Runs after prestige and level are 0, so the prestige factor comes back as 4^0 = 1 and the
    // gain as 0.
    RefreshProfit();
    LockLayout::Reset(doorInfos, waterLevelInfos);
    for (auto& tractor : TractorInfos) tractor.Reset();
}

// ---- locks and tractors ----

int FloorInfo::HasWaterNum(int FloorID) { return LockLayout::HasWaterNum(FloorID); }

void FloorInfo::LastDoorReOpen() {
    if (!doorInfos.empty()) doorInfos.back().SetGoal(true);
}

float FloorInfo::GetCurWaterY(float Process, bool) const {
    return LockLayout::GetCurWaterY(waterLevelInfos, ChannelInfo.RelatedToStatge(Process, true));
}

void FloorInfo::RefreshTractorInfosNum() {
    const size_t count = static_cast<size_t>(GetHasTroctorNum());
    while (TractorInfos.size() < count) {
        // Tractors come in pairs that share an order number: sizes 0, 2 and 4 give orders 1, 2 and
        // 3.
        const int order = static_cast<int>(TractorInfos.size()) / 2 + 1;
        // New tractors start at the first one's distance, so they move in step with those already
        // running.
        const float start = TractorInfos.empty() ? 0.0f : TractorInfos.front().CurDistance;
        TractorInfos.emplace_back(this, true, order, start);
        TractorInfos.emplace_back(this, false, order, start);
    }
    while (TractorInfos.size() > count) {
        TractorInfos.pop_back();
        // The second test matters for an odd count: with 3 wanted the loop above stops at 4, and
        // just one is taken off here.
        if (TractorInfos.size() > count) TractorInfos.pop_back();
    }
}
