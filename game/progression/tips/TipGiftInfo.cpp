/*
 * Presents a row of the gift table as a tip, with an icon and a coin reward that depend on its
 * kind. Recycle frees the slot in the owning TipGift, which lets its countdowns run again after a
 * full column.
 */
#include "game/progression/tips/TipGiftInfo.h"

#include "engine/core/Random.h"
#include "game/economy/FactoryMgr.h"
#include "game/frame/RefMap.h"
#include "game/frame/RefTipGift.h"
#include "game/progression/tips/TipGift.h"

TipGiftInfo::TipGiftInfo(TipGift* owner, const RefTipGift* row) : tipGift(owner), refTipGift(row) {
    Init(TipType::Gift);
}

bool TipGiftInfo::IsGold() const {
    return refTipGift != nullptr && refTipGift->TipGiftType == TipGiftType::GoldProduct;
}

void TipGiftInfo::Recycle() {
    TipInfo::Recycle();
    if (tipGift != nullptr) tipGift->ChangeShowCount(-1);
}

bool TipGiftInfo::IsFarmFactory(int factoryID) {
    const RefMap* map = FactoryMgr::Instance().GetMapFromID(factoryID);
    if (map == nullptr) return false;
    const int type = static_cast<int>(map->FactoryType);
    return type >= 1 && type <= 3;
}

std::string TipGiftInfo::GetIconStr(bool, int factoryID) const {
    return IsGold() && IsFarmFactory(factoryID) ? "Upgrade_Treasure" : "chest_16";
}

// Each call draws a new number, so a caller that both shows and pays the reward has to store it.
// With an income of 100 and a draw of 20, the treasure gives 6000 and coins about 600.
double TipGiftInfo::GetRewardCount() const {
    const int n = engine::GetRandom().RangeInt(10, 30);
    const double k = IsGold() ? 3.0 : static_cast<double>(0.3f);
    return FactoryMgr::Instance().FactorysPerSecondIncome * n * k;
}
