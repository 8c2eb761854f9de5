/*
 * Keeps one goal's count and claim state and moves it from counting to claimed. The constructor
 * reads both from LocalSave, AddValue raises the count in memory, and Complete turns a reached
 * target into profit through the owning AchievementInfo. The state is stored at each change, but
 * the count only when SaveData or Reset runs. Row and owner are held as plain pointers, so both
 * must outlive the goal.
 */
#include "game/progression/achievements/AchievementData.h"

#include <string>

#include "engine/core/Log.h"
#include "game/frame/LocalSave.h"
#include "game/frame/Send.h"
#include "game/progression/achievements/AchievementInfo.h"

AchievementData::AchievementData(AchievementInfo& info, const RefAchievement& row)
    : achInfo(&info), refAchievement(&row) {
    m_curValue = LocalSave::GetInt(ValueKey(), 0);
    if (m_curValue < 0) {
        engine::LogWarning(ValueKey() + " holds " + std::to_string(m_curValue) + ", counted from 0");
        m_curValue = 0;
    }
    const int state = LocalSave::GetInt(StateKey(), static_cast<int>(AchievementState::Doing));
    if (state == static_cast<int>(AchievementState::Doing) ||
        state == static_cast<int>(AchievementState::Skip) ||
        state == static_cast<int>(AchievementState::Complete)) {
        m_state = static_cast<AchievementState>(state);
    } else {
        // m_state keeps its initial Doing, and the stored value stays as it is until the next
        // SetState.
        engine::LogWarning(StateKey() + " holds " + std::to_string(state) + ", read as counting");
    }
}

std::string AchievementData::ValueKey() const {
    return "AchievementCurValue_" + std::to_string(refAchievement->Index) + "_" +
           std::to_string(achInfo->FactoryID);
}

std::string AchievementData::StateKey() const {
    return "AchievementState_" + std::to_string(refAchievement->Index) + "_" +
           std::to_string(achInfo->FactoryID);
}

void AchievementData::SetState(AchievementState state) {
    m_state = state;
    LocalSave::SetInt(StateKey(), static_cast<int>(state));
}

void AchievementData::AddValue(AchievementType type, int productID, int value) {
    const RefAchievement& row = *refAchievement;
    if (row.AchievementType != type) return;
    // A row with ProductID 0 counts every product.
    if (row.ProductID != 0 && row.ProductID != productID) return;
    if (m_state != AchievementState::Doing) return;
    const int target = GetCondition();
    // Once the target is reached the count stands still, so the message below goes out once per
    // goal and not for every later boat.
    if (m_curValue >= target) return;
    // The last step may overshoot: 95 plus 10 against a target of 100 is kept as 105.
    m_curValue += value;
    if (m_curValue >= target) Send::SendMsg(SendType::AchievementCanComplete);
}

int AchievementData::GetCondition() const {
    const RefAchievement& row = *refAchievement;
    // With Difficulty 1 and Condition 25, factory 6 gets a factor of 1.5 and 37.5, which the cast
    // cuts to a target of 37.
    const float factor = row.Difficulty + static_cast<float>(achInfo->FactoryID - 1) * 0.1f;
    return static_cast<int>(factor * static_cast<float>(row.Condition));
}

float AchievementData::GetProgress() const {
    const int target = GetCondition();
    // A target of 0 is met from the start.
    if (target <= 0) return 1.0f;
    // May come out above 1 when the last step overshot: 105 of 100 gives 1.05.
    return static_cast<float>(m_curValue) / static_cast<float>(target);
}

bool AchievementData::CanComplete() const {
    return m_state == AchievementState::Doing && m_curValue >= GetCondition();
}

void AchievementData::Complete() {
    if (!CanComplete()) return;
    // The state must change first, because CheckProfit sums only goals that are already Complete.
    // The floor message comes last, when TotalProfit holds the new sum.
    SetState(AchievementState::Complete);
    achInfo->CheckProfit();
    Send::SendMsg(SendType::RefreshAllFloorGain);
}

void AchievementData::SaveData() const {
    LocalSave::SetInt(ValueKey(), m_curValue);
}

void AchievementData::Reset() {
    m_curValue = 0;
    SaveData();
    SetState(AchievementState::Doing);
}
