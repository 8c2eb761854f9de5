/*
 * Fills a time-warp row from its table entry and the current income, and sends coins flying from
 * the row once it is bought. An income of 50 per second and a Value of 3600 show 180000 coins.
 */
#include "game/progression/shop/TimeWarpView.h"

#include <any>

#include "engine/scene/GameObject.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryMgr.h"
#include "game/frame/Send.h"
#include "game/progression/shop/ShopItemInfo.h"
#include "game/scene/Util.h"

void TimeWarpView::Refresh() {
    const RefShop& ref = *info->refShop;
    Util::SetText(txtMul, ref.Desc);
    Util::SetText(txtCount, FactoryMgr::Instance().FactorysPerSecondIncome * ref.Value);
    Util::SetText(txtPrice, static_cast<double>(ref.Param));
}

void TimeWarpView::OnBought() {
    Send::SendMsg(SendType::ShowFlyCoin,
                  {std::any(CurrencyType::Cash), std::any(go->transform().Position()), std::any(20)});
}
