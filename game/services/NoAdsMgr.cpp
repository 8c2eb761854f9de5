/*
 * Keeps the day's video counts in the local save and compares them with a table of limits filled
 * by Init. Until then the table is empty, so no placement is capped or counted. Changes to the
 * counts are announced on the bus, which is how the buttons learn of them.
 */
#include "game/services/NoAdsMgr.h"

#include "game/frame/LocalSave.h"
#include "game/frame/Send.h"
#include "game/frame/TimeMgr.h"

void NoAdsMgr::Init() {
    limitRewardADDic = {{AdType::FreeUpgrade, 15}, {AdType::Spin, 15}, {AdType::CEO, 10}};
    // Must follow the table, because the reset walks its entries.
    if (TimeMgr::Instance().DayInterval >= 1) ResetRewardPlusCount();
    Send::RegisterMsg(SendType::RefreshDaily, this, &NoAdsMgr::OnRefreshDaily);
}

void NoAdsMgr::OnRefreshDaily(const SendArgs&) { ResetRewardPlusCount(); }

bool NoAdsMgr::IsMaxRewardPlusCount(AdType type) const {
    auto it = limitRewardADDic.find(type);
    if (it == limitRewardADDic.end()) return false;
    // With a limit of 15, the count 14 still allows a video and 15 does not.
    return GetRewardPlusCount(type) >= it->second;
}

int NoAdsMgr::GetRewardPlusCount(AdType type) const { return LocalSave::GetInt(KeyOf(type), 0); }

void NoAdsMgr::AddRewardPlusCount(AdType type, int addCount) {
    // Placements without a limit are neither saved nor announced.
    if (!limitRewardADDic.contains(type)) return;
    LocalSave::SetInt(KeyOf(type), GetRewardPlusCount(type) + addCount);
    Send::SendMsg(SendType::RewadPlusCountChange);
}

void NoAdsMgr::ResetRewardPlusCount() {
    for (const auto& [type, limit] : limitRewardADDic) LocalSave::SetInt(KeyOf(type), 0);
    Send::SendMsg(SendType::RewadPlusCountChange);
}

int NoAdsMgr::GetMaxLimitCount(AdType type) const {
    auto it = limitRewardADDic.find(type);
    return it == limitRewardADDic.end() ? 0 : it->second;
}
