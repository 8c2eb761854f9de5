/*
 * Fills a shop row for a boost item, finding the boost by the item's Value and taking title and
 * price from the shop entry. Refresh relies on info, which SetItem sets just before calling it.
 */
#include "game/progression/shop/BoostView.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/ui/Label.h"
#include "game/frame/RefBoost.h"
#include "game/progression/boosts/BoostMgr.h"
#include "game/progression/shop/ShopItemInfo.h"
#include "game/scene/Util.h"

void BoostView::Refresh() {
    const RefShop& ref = *info->refShop;
    const BoostInfo* boost = BoostMgr::Instance().GetInfo(ref.Value);
    if (boost == nullptr) {
        engine::LogError("BoostInfo is null!");
        return;
    }
    std::string mul = "x";
    mul += engine::FormatDouble(boost->refBoost->Multiple);
    if (txtMul != nullptr) txtMul->SetText(mul);
    Util::SetText(txtCount, ref.Desc);
    Util::SetText(txtPrice, static_cast<double>(ref.Param));
}
