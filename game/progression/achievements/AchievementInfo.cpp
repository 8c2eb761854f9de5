/*
 * Owns one factory's goals, passes boats and saves on to each of them, and keeps TotalProfit equal
 * to the Profit of the claimed ones.
 */
#include "game/progression/achievements/AchievementInfo.h"

#include "game/frame/Send.h"

void AchievementInfo::InitAchievement(const RefAchievement& row) {
    dataList.push_back(std::make_unique<AchievementData>(*this, row));
    // The goal has just read its state from the store, so claims of earlier sessions count again
    // here without a message.
    if (dataList.back()->State() == AchievementState::Complete) TotalProfit += row.Profit;
}

void AchievementInfo::AddAchievement(AchievementType type, int productID, int value) {
    for (const auto& data : dataList)
        data->AddValue(type, productID, value);
}

void AchievementInfo::CheckProfit() {
    float sum = 0.0f;
    for (const auto& data : dataList)
        if (data->State() == AchievementState::Complete) sum += data->refAchievement->Profit;
    // Both sums add in list order from 0, so unchanged claims give exactly the same float.
    if (sum == TotalProfit) return;
    TotalProfit = sum;
    Send::SendMsg(SendType::AchievementProfitChange);
}

void AchievementInfo::SaveData() const {
    for (const auto& data : dataList)
        data->SaveData();
}

void AchievementInfo::Reset() {
    for (const auto& data : dataList)
        data->Reset();
    TotalProfit = 0.0f;
}
