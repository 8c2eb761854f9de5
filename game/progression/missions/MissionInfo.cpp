/*
 * Runs one mission slot: loading, filling, counting, paying out and describing it. The missionData
 * pointer decides which kind the slot holds, so it is set or cleared together with DataID.
 * Scripted missions read their progress from a shared counter, while everyday ones keep theirs in
 * keys carrying the slot number. MissionMgr creates the slot, calls InitData and chooses what goes
 * in; CompleteMission hands the emptied slot back to it for the next mission.
 */
#include "game/progression/missions/MissionInfo.h"

#include <any>
#include <cmath>

#include "engine/core/Log.h"
#include "game/economy/CurrencyMgr.h"
#include "game/frame/EnumNames.h"
#include "game/frame/LocalSave.h"
#include "game/frame/RefLanguage.h"
#include "game/frame/Send.h"
#include "game/frame/ToolMgr.h"
#include "game/progression/missions/MissionData.h"
#include "game/progression/missions/MissionMgr.h"

namespace {
std::string SlotKey(const char* stem, int slot) {
    std::string key(stem);
    key += std::to_string(slot);
    return key;
}
} // namespace

MissionInfo::MissionInfo(int index) : MissionIndex(index) {}

void MissionInfo::SetCurValue(double value) { m_curValue = std::nearbyint(value); }
void MissionInfo::SetTargetValue(double value) { m_targetValue = std::nearbyint(value); }

std::string MissionInfo::CounterKey() const {
    if (missionData == nullptr) return {};
    const RefMission& ref = *missionData->refMission;
    std::string key = EnumName(ref.MissionType);
    // FactorId 2 on a ReachFloor mission gives "ReachFloor_2", and 0 leaves the bare type name.
    // MissionMgr::OnMissionValueAdd builds its floor keys the same way, and the two must stay in
    // step or the progress is not found.
    if (ref.FactorId != 0) key.append("_").append(std::to_string(ref.FactorId));
    return key;
}

void MissionInfo::InitData() {
    DataID = LocalSave::GetInt(SlotKey("MissionDataID_", MissionIndex), 0);
    missionData = DataID != 0 ? MissionMgr::Instance().GetMissionData(DataID) : nullptr;
    if (DataID != 0 && missionData == nullptr) {
        engine::LogWarning("MissionDataID_" + std::to_string(MissionIndex) + ": no mission " +
                           std::to_string(DataID) + " in the table; the slot is refilled");
        // Together with the target of 0 this marks the slot as empty, which is how InitCurMission
        // knows to choose a new mission for it.
        DataID = 0;
        m_targetValue = 0;
        MissionType = ::MissionType::Null;
        return;
    }
    if (missionData != nullptr) {
        const RefMission& ref = *missionData->refMission;
        // Target, reward and type come from the table row, not the store, so an edited row takes
        // effect at the next load.
        SetTargetValue(ref.Condition);
        Reward = ref.RewardValue;
        MissionType = ref.MissionType;
        SetCurValue(LocalSave::GetDouble(CounterKey()));
        return;
    }
    SetTargetValue(LocalSave::GetDouble(SlotKey("MissionTarget_", MissionIndex)));
    Reward = LocalSave::GetInt(SlotKey("MissionReward_", MissionIndex), 0);
    const auto type = static_cast<::MissionType>(LocalSave::GetInt(SlotKey("MissionType_", MissionIndex), 0));
    if (m_targetValue == 0 ||
        (type != ::MissionType::PlayTime && type != ::MissionType::Earn && type != ::MissionType::Spend)) {
        // Not an everyday mission: the slot is empty whatever target the store holds.
        MissionType = ::MissionType::Null;
        m_targetValue = 0;
        return;
    }
    MissionType = type;
    SetCurValue(LocalSave::GetDouble(SlotKey("MissionCur_", MissionIndex)));
}

void MissionInfo::SetScripted(MissionData& data) {
    missionData = &data;
    DataID = data.refMission->MissionId;
    LocalSave::SetInt(SlotKey("MissionDataID_", MissionIndex), DataID);
    SetCurValue(0);
    const RefMission& ref = *data.refMission;
    SetTargetValue(ref.Condition);
    Reward = ref.RewardValue;
    MissionType = ref.MissionType;
    // The shared counter may already have reached the target, so a mission can be collectable the
    // moment it is given.
    SetCurValue(LocalSave::GetDouble(CounterKey()));
}

void MissionInfo::SetRandom(::MissionType type, double target, int reward) {
    missionData = nullptr;
    DataID = 0;
    // InitData looks at this id first; unless it is 0, the everyday keys written by SaveRandom
    // would not be read.
    LocalSave::SetInt(SlotKey("MissionDataID_", MissionIndex), 0);
    MissionType = type;
    SetTargetValue(target);
    Reward = reward;
    SetCurValue(0);
    SaveRandom();
}

void MissionInfo::SetEmpty() {
    missionData = nullptr;
    DataID = 0;
    LocalSave::SetInt(SlotKey("MissionDataID_", MissionIndex), 0);
    MissionType = ::MissionType::Null;
    m_targetValue = 0;
    Reward = 0;
    SetCurValue(0);
    // The everyday keys go too, so that a collected mission is not read back into the slot.
    SaveRandom();
}

void MissionInfo::SaveRandom() const {
    LocalSave::SetString(SlotKey("MissionTarget_", MissionIndex), LocalSave::FormatDouble(m_targetValue));
    LocalSave::SetInt(SlotKey("MissionReward_", MissionIndex), Reward);
    LocalSave::SetInt(SlotKey("MissionType_", MissionIndex), static_cast<int>(MissionType));
    LocalSave::SetString(SlotKey("MissionCur_", MissionIndex), LocalSave::FormatDouble(m_curValue));
}

void MissionInfo::Advance(double value) {
    // The value is not added here, because OnMissionValueAdd stores the unlock and floor counters
    // before it calls Advance.
    if (missionData != nullptr) {
        SetCurValue(LocalSave::GetDouble(CounterKey()));
        return;
    }
    SetCurValue(m_curValue + value);
    LocalSave::SetString(SlotKey("MissionCur_", MissionIndex), LocalSave::FormatDouble(m_curValue));
}

bool MissionInfo::CompleteMission() {
    if (!CanComplete()) return false;
    // SetEmpty zeroes Reward and clears missionData, so the reward is copied and the Complete
    // state saved before it. Emptying in turn precedes Refill, because TypeInUse looks at this
    // slot too and would count its old type as taken.
    const int reward = Reward;
    if (missionData != nullptr) missionData->SetState(MissionState::Complete);
    SetEmpty();
    CurrencyMgr::Instance().AddDiamond(reward);
    MissionMgr::Instance().Refill(*this);
    // Sent after the refill, so listeners already find the next mission in the slot.
    Send::SendMsg(SendType::MissionComplete, {std::any(MissionIndex)});
    return true;
}

std::string MissionInfo::GetDesc() const {
    if (missionData != nullptr) return missionData->refMission->Desc;
    switch (MissionType) {
    case ::MissionType::PlayTime: return "Play for {0}m";
    case ::MissionType::Earn: return "Earn {0} cash";
    case ::MissionType::Spend: return "Spend {0} cash";
    default: return {};
    }
}

std::string MissionInfo::GetText() const {
    const std::string desc = GetDesc();
    if (desc.empty()) return {};
    const std::string target = ToolMgr::ACNum(m_targetValue, false, 3);
    // With a FactorId, that number is the first parameter and the target the second; otherwise the
    // target comes first, as in "Earn {0} cash".
    if (missionData != nullptr && missionData->refMission->FactorId != 0)
        return RefLanguage::GetValueParam(desc, {std::to_string(missionData->refMission->FactorId), target});
    return RefLanguage::GetValueParam(desc, {target});
}
