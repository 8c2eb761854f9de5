/*
 * Derives a pier's boats and rates from the factory's tow-boat level group. The constructor looks
 * up the three levels once and unlocks as many boats as the count level says; later rises reach
 * the boats through AddBoat, one at a time. Rates, cost and counts are read from the levels on
 * each call, so they need no refresh.
 */
#include "game/harbour/BoatModule.h"

#include "game/economy/FactoryInfo.h"
#include "game/progression/levelgroups/LVMgr.h"

namespace {
// A level that was not found counts as 0, which leaves the base rates and no boats bought.
int LevelOf(const LVInfo* info) {
    return info != nullptr ? info->Lv() : 0;
}
} // namespace

BoatModule::BoatModule(FactoryInfo& factory) : factoryInfo(&factory) {
    if (LVInfoWorld* world = LVMgr::Instance().GetLVInfoWorld(factory.FactoryID)) {
        lVInfoGroup = &world->TowBoadGroup;
        TowBoad_NumlVInfo = lVInfoGroup->GetLVInfo(LVProfitType::TowBoad_Num);
        TowBoad_SpeedLVInfo = lVInfoGroup->GetLVInfo(LVProfitType::TowBoad_Speed);
        TowBoad_IncomeLVInfo = lVInfoGroup->GetLVInfo(LVProfitType::TowBoad_Income);
    }
    const int bought = GetCulNumLv();
    for (int i = 0; i < BoatCount; ++i) {
        CurActiveBoatInfos.push_back(
            std::make_unique<LittleBoatInfo>(*this, factory.GetFloorInfoFromIndex(i)));
        CurActiveBoatInfos.back()->HasUnlock = i < bought;
    }
}

float BoatModule::SpeedUpRate() const {
    // Level 5 gives 0.2 + 0.04 * 5 = 0.4.
    return 0.2f + 0.04f * static_cast<float>(LevelOf(TowBoad_SpeedLVInfo));
}

float BoatModule::IncomeRate() const {
    return 0.2f + 0.02f * static_cast<float>(LevelOf(TowBoad_IncomeLVInfo));
}

void BoatModule::Update() {
    for (const auto& boat : CurActiveBoatInfos)
        boat->Update();
}

void BoatModule::AddBoat() {
    // The level has already risen, so a new level of 3 unlocks index 2; a level of 0 or above
    // BoatCount changes nothing.
    const int index = GetCulNumLv() - 1;
    if (index >= 0 && index < static_cast<int>(CurActiveBoatInfos.size()))
        CurActiveBoatInfos[index]->HasUnlock = true;
}

int BoatModule::GetCulNumLv() const {
    return LevelOf(TowBoad_NumlVInfo);
}

int BoatModule::GeIncomeLvPlusSpeedLv() const {
    return LevelOf(TowBoad_SpeedLVInfo) + LevelOf(TowBoad_IncomeLVInfo);
}

double BoatModule::NextUnlockBoatCost() const {
    return TowBoad_NumlVInfo != nullptr ? TowBoad_NumlVInfo->GetCost() : 0.0;
}

bool BoatModule::HasAnyCanlvUp() const {
    return lVInfoGroup != nullptr && lVInfoGroup->HasEnyCanUpgrade();
}

void BoatModule::Reset() {
    for (const auto& boat : CurActiveBoatInfos)
        boat->HasUnlock = false;
}
