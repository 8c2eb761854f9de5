/*
 * Runs one observation tower as a chain of three lists: a walker on the road in becomes a tower
 * visitor when it draws a free place, and that visitor becomes a walker on the road out once it is
 * down. Each visitor that turns back pays into a store, whose values are held in members and
 * passed to LocalSave on every change, until Collect empties it. The deck level gates it all: at 0
 * no visitor is seeded and Update does nothing. New visitors and payments are announced by events
 * sent under the factory's ID.
 */
#include "game/harbour/RoleModule.h"

#include <algorithm>
#include <any>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryInfo.h"
#include "game/economy/FactoryMgr.h"
#include "game/economy/IncomeMgr.h"
#include "game/economy/ReusedArgs.h"
#include "game/frame/LocalSave.h"
#include "game/frame/Send.h"
#include "game/harbour/RoleInTowData.h"
#include "game/harbour/RoleWolkRoad.h"
#include "game/progression/boosts/BoostMgr.h"
#include "game/progression/levelgroups/LVInfo.h"
#include "game/progression/levelgroups/LVInfoGroup.h"
#include "game/progression/levelgroups/LVInfoWorld.h"
#include "game/progression/levelgroups/LVMgr.h"
#include "game/services/MyAdManager.h"

namespace {

ReusedArgs::Site s_coinArgs;

} // namespace

RoleModule::RoleModule(FactoryInfo* factoryInfo) : factoryInfo(factoryInfo) {
    if (LVInfoWorld* world = LVMgr::Instance().GetLVInfoWorld(FactoryID())) {
        lVInfoGroup = &world->ObservationTowerGroup;
        LayerNumLvinfo = lVInfoGroup ? lVInfoGroup->GetLVInfo(LVProfitType::ObservationDeckAdd) : nullptr;
        IncomeLvinfo = lVInfoGroup ? lVInfoGroup->GetLVInfo(LVProfitType::ObservationPrice) : nullptr;
    }
    if (LayerNumLvinfo == nullptr || IncomeLvinfo == nullptr)
        engine::LogError("RoleModule: no observation tower levels for factory " +
                         std::to_string(FactoryID()));
    CreatUpdateTimer.SetData(CreatCD, false);
    DiamondUpdateTimer.SetData(DiamondCreatCD, false);
    // Seeds only when the deck level looked up above is over 0, so the lookup must come first;
    // these first walkers are not announced.
    InitRoleInWald(false);
    // The keys must exist before the loads below and before a setter runs; factory 3 gets
    // HasStoreDiamondNum_SAVE_KEY_3, so each factory's store is saved apart.
    m_diamondKey = SaveKey("HasStoreDiamondNum_SAVE_KEY_");
    m_coinViewKey = SaveKey("StartCoinViewNum_SAVE_KEY_");
    m_moneyKey = SaveKey("StoreMoney_SAVE_KEY_");
    m_hasStoreDiamondNum = std::max(0, LocalSave::GetInt(m_diamondKey, 0));
    m_startCoinViewNum = std::clamp(LocalSave::GetInt(m_coinViewKey, 0), 0, MaxCoinView);
    m_storeMoney = std::max(0.0, LocalSave::GetDouble(m_moneyKey));
    TefreshToken();
}

int RoleModule::FactoryID() const {
    return factoryInfo ? factoryInfo->FactoryID : 0;
}
int RoleModule::DeckLevel() const {
    return LayerNumLvinfo ? LayerNumLvinfo->Lv() : 0;
}
int RoleModule::PriceLevel() const {
    return IncomeLvinfo ? IncomeLvinfo->Lv() : 0;
}

std::string RoleModule::SaveKey(const char* stem) const {
    return stem + std::to_string(FactoryID());
}

DateTime& RoleModule::LastShowInterAD() {
    static DateTime last = DateTime::Now();
    return last;
}

int RoleModule::RandomModel() {
    return engine::GetRandom().RangeInt(1, 11);
}

void RoleModule::SetHasStoreDiamondNum(int value) {
    m_hasStoreDiamondNum = value;
    LocalSave::SetInt(m_diamondKey, value);
}

void RoleModule::SetStartCoinViewNum(int value) {
    m_startCoinViewNum = value;
    LocalSave::SetInt(m_coinViewKey, value);
}

void RoleModule::SetStoreMoney(double value) {
    m_storeMoney = value;
    LocalSave::SetDouble(m_moneyKey, value);
}

void RoleModule::AddWalker(int model, float process, bool come, bool announce) {
    auto& road = RoleWolkRoad::Instance();
    auto walker =
        std::make_shared<RoleWalkInfo>(model, come ? road.ComeLine.get() : road.OutLine.get(), process);
    (come ? ComeInfos : OutInfos).push_back(walker);
    if (announce) FactoryMgr::Instance().CoSendEven(FactoryID(), SendType::RoleAdd, {std::any(walker)});
}

void RoleModule::InitRoleInWald(bool NeeCallViewSend) {
    if (factoryInfo == nullptr || !factoryInfo->IsUnlock() || DeckLevel() <= 0) return;
    const MoveHelp* come = RoleWolkRoad::Instance().ComeLine.get();
    const float length = come ? come->Lenght : 0.0f;
    // The walkers start at 0, 0.2, 0.4, 0.6 and 0.8 of the road, so on a road of 100 units the
    // foremost has 20 left to walk.
    for (int i = 0; i < SeedCount; ++i)
        AddWalker(RandomModel(), 0.2f * static_cast<float>(i) * length, true, NeeCallViewSend);
}

void RoleModule::TefreshToken() {
    // Deck level 1 gives 4 * 1 + 4 = 8 places, four on each of two decks.
    TokenModule.SetTokenNum(OneLayerHasLine * DeckLevel() + OneLayerHasLine);
}

void RoleModule::Update(float deltaTime) {
    // The timers of a shut tower stand still too, so it gathers no diamonds.
    if (DeckLevel() <= 0) return;
    // Walking in: at the road's end a visitor takes a place, or turns away when the tower is full.
    for (size_t i = 0; i < ComeInfos.size();) {
        // Refers into ComeInfos, so it must not be used after the erase below; the index stays put
        // then, because the next walker has moved into the slot.
        RoleWalkInfo& walker = *ComeInfos[i];
        walker.Update(deltaTime);
        if (!walker.isOver()) {
            ++i;
            continue;
        }
        int token = -1;
        if (TokenModule.RandomCallToken(token)) {
            MoveHelp* stroll =
                RoleInTowData::Instance().GetRandomeLine(token / OneLayerHasLine, token % OneLayerHasLine);
            // Deck level 1 gives (3 + 3) * 20 = 120 units, which at 3 units a second is a stay of
            // 40 seconds; each further level adds 20 seconds.
            const float stay = (3.0f * static_cast<float>(DeckLevel()) + 3.0f) * 20.0f;
            auto visitor =
                std::make_shared<RoleInTowInfo>(walker.ModleIndex, token, stroll, this, FactoryID(), stay);
            RoleInTowInfos.push_back(visitor);
            FactoryMgr::Instance().CoSendEven(FactoryID(), SendType::RoleInTowAdd, {std::any(visitor)});
        }
        ComeInfos.erase(ComeInfos.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Walking away.
    for (size_t i = 0; i < OutInfos.size();) {
        OutInfos[i]->Update(deltaTime);
        if (OutInfos[i]->isOver())
            OutInfos.erase(OutInfos.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    // On the tower: a visitor pays when it turns back, and leaves once it is down.
    for (size_t i = 0; i < RoleInTowInfos.size();) {
        std::shared_ptr<RoleInTowInfo> visitor = RoleInTowInfos[i];
        if (visitor->Update(deltaTime)) {
            const double paid = AddMoneyStore();
            ReusedArgs args(s_coinArgs, 2);
            FactoryMgr::Instance().CoSendEven(FactoryID(), SendType::AddObsTowCoin,
                                              args.Set(0, visitor).Set(1, paid).Args());
        }
        // Turning back sets the count to 0, so the visitor still has the whole walk down ahead; on
        // a missing stroll the length is 0, and it pays and leaves in the same frame.
        if (visitor->isOver()) {
            TokenModule.BackToken(visitor->token);
            AddWalker(visitor->ModleIndex, 0.0f, false, true);
            RoleInTowInfos.erase(RoleInTowInfos.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    // Runs after the lists, so a new walker first moves on the next frame.
    if (CreatUpdateTimer.Update(deltaTime)) AddWalker(RandomModel(), 0.0f, true, true);
    if (DiamondUpdateTimer.Update(deltaTime)) SetHasStoreDiamondNum(HasStoreDiamondNum() + 1);
}

double RoleModule::RecalIncome(double AddCoin) const {
    return IncomeMgr::Instance().GetIncomeMul() * AddCoin * BoostMgr::Instance().GetTotalMul();
}

double RoleModule::AddMoneyStore() {
    SetStartCoinViewNum(StartCoinViewNum() + 1);
    if (StartCoinViewNum() > MaxCoinView) SetStartCoinViewNum(MaxCoinView);
    const float priceRate = 1.0f + 0.05f * static_cast<float>(PriceLevel());
    const double income = factoryInfo ? factoryInfo->FloorsPerSecondIncome : 0.0;
    // 20 * 0.125 is 2.5 seconds of floor income: at 100 coins a second and price level 4 (rate
    // 1.2) a visitor brings 300 coins before boosts.
    const double AddCoin = income * 20.0 * 0.125 * priceRate;
    SetStoreMoney(StoreMoney() + RecalIncome(AddCoin));
    return AddCoin;
}

void RoleModule::Collect() {
    CurrencyMgr::Instance().AddDiamond(HasStoreDiamondNum());
    CurrencyMgr::Instance().AddCoin(StoreMoney());
    SetHasStoreDiamondNum(0);
    SetStoreMoney(0.0);
    SetStartCoinViewNum(0);
    const DateTime now = DateTime::Now();
    // The gap is cut to whole seconds and must exceed 60, so 60.9 seconds counts as 60 and shows
    // no ad.
    const long long gap = (now - LastShowInterAD()) / DateTime::MsPerSecond;
    engine::LogInfo("TimeGap:" + std::to_string(gap));
    if (static_cast<float>(gap) > InterGapSeconds)
        MyAdManager::Instance().ShowInterstitialAD();
    else
        engine::LogInfo("RoleModule TimeGap:" + std::to_string(gap));
    LastShowInterAD() = now;
}

bool RoleModule::CanUnlock() const {
    return factoryInfo != nullptr && factoryInfo->HasUnlockFloorNum() > 1;
}

bool RoleModule::CallUnlock() {
    if (HasUnlock() || !CanUnlock() || LayerNumLvinfo == nullptr || !LayerNumLvinfo->CanUpgrade())
        return false;
    LayerNumLvinfo->Upgrade(false);
    // Must follow the upgrade, because seeding is skipped while the deck level is 0.
    InitRoleInWald(true);
    // Restarts the gap, so a collect within the first minute after opening shows no ad.
    LastShowInterAD() = DateTime::Now();
    return true;
}

bool RoleModule::HasAnyCanlvUp() const {
    return lVInfoGroup != nullptr && lVInfoGroup->HasEnyCanUpgrade();
}

void RoleModule::Reset() {
    SetHasStoreDiamondNum(0);
    SetStartCoinViewNum(0);
    ComeInfos.clear();
    OutInfos.clear();
    RoleInTowInfos.clear();
    // The visitors on the tower are gone, so their places are free again.
    TokenModule.BackAll();
}
