/*
 * Runs one countdown for random gifts and one for the treasure, and publishes a gift row when
 * either falls due. Both advance only while the group has room; publishing takes a slot and
 * TipGiftInfo::Recycle gives it back through ChangeShowCount. A countdown that ends while the
 * screen is held keeps its time, so its draw follows as soon as the screen is free.
 */
#include "game/progression/tips/TipGift.h"

#include <algorithm>
#include <any>

#include "engine/core/Random.h"
#include "game/economy/FactoryMgr.h"
#include "game/frame/RefTipGift.h"
#include "game/frame/Send.h"
#include "game/progression/tips/TipGiftInfo.h"
#include "game/progression/upgrades/UpgradeMgr.h"

void TipGift::InitDic() {
    infoList.clear();
    for (const auto& [index, row] : RefTipGift::cacheMap)
        infoList.push_back(std::make_unique<TipGiftInfo>(this, row.get()));
    giftTime = baseGiftTime + 10.0f;
    goldTime = baseGoldTime;
}

void TipGift::m_Update(float dt) {
    if (curShowCount < maxShowCount) {
        curTime += dt;
        if (curTime >= giftTime && screenFree) {
            curTime = 0.0f;
            giftTime = baseGiftTime;
            RandomTip();
        }
        // If the gift above took the last slot, ChangeShowCount has just zeroed this countdown, so
        // a treasure due in the same frame starts over instead of becoming one too many.
        curGoldTime += dt;
        if (curGoldTime >= goldTime && screenFree) {
            curGoldTime = 0.0f;
            RandomGold();
        }
    }
    for (const auto& info : infoList)
        info->m_Update(dt);
}

TipGiftType TipGift::KindForRoll(float r) const {
    // The first gift accepts every roll up to 1. After it a roll of 0.3 gives coins and 0.7 gives
    // None.
    const float p = firstGift ? 1.0f : 0.5f;
    return r <= p ? TipGiftType::Cash : TipGiftType::None;
}

void TipGift::RandomTip() {
    if (TipGiftInfo* info = GetGiftTip(KindForRoll(engine::GetRandom().RangeFloat(0.0f, 1.0f)))) {
        firstGift = false;
        Publish(info);
    }
}

void TipGift::RandomGold() {
    // The research shortens the countdown after this one: 180 - 50 s per unit of profit.
    const float profit =
        UpgradeMgr::Instance().GetProfit(ProfitType::GoldProduct, FactoryMgr::Instance().CurFactoryID());
    // A profit of 0.5 gives 155 seconds; a profit of 4 would give -20 and is raised to 10.
    goldTime = std::max(kMinGoldTime, baseGoldTime + profit / -0.02f);
    if (TipGiftInfo* info = GetGiftTip(TipGiftType::GoldProduct)) Publish(info);
}

void TipGift::Publish(TipGiftInfo* info) {
    ChangeShowCount(1);
    Send::SendMsg(SendType::ShowTip, {std::any(static_cast<TipInfo*>(info))});
}

void TipGift::ChangeShowCount(int count) {
    // The floor matters when reset has dropped the count while a gift was still out: its later
    // Recycle would otherwise take the count to -1 and allow an extra gift.
    curShowCount = std::max(0, curShowCount + count);
    if (curShowCount >= maxShowCount) {
        curTime = 0.0f;
        curGoldTime = 0.0f;
    }
}

void TipGift::reset() {
    curShowCount = 0;
    curTime = 0.0f;
    curGoldTime = 0.0f;
}

TipGiftInfo* TipGift::GetGiftTip(TipGiftType kind) const {
    for (const auto& info : infoList) {
        auto* gift = static_cast<TipGiftInfo*>(info.get());
        if (gift->refTipGift != nullptr && gift->refTipGift->TipGiftType == kind) return gift;
    }
    return nullptr;
}
