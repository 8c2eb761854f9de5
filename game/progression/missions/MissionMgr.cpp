/*
 * Owns the slots and the scripted missions, decides what each slot gets and turns game events into
 * progress. An event reaches OnMissionValueAdd, which updates the saved counters, advances the
 * slots of that type, announces the change and recounts the collectable slots. On a collection
 * MissionInfo empties itself and calls Refill, which chooses again and recounts. A choice avoids
 * types that a slot already holds. Init needs RefMission::cacheMap to be filled beforehand.
 */
#include "game/progression/missions/MissionMgr.h"

#include <any>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/economy/FactoryMgr.h"
#include "game/frame/EnumNames.h"
#include "game/frame/LocalSave.h"
#include "game/frame/Send.h"
#include "game/progression/missions/MissionConsole.h"

namespace {
constexpr MissionType randomTypeList[] = {MissionType::PlayTime, MissionType::Earn, MissionType::Spend};
constexpr int kFactoryCount = 8;
} // namespace

void MissionMgr::Init() {
    missionList.clear();
    missionDataList.clear();
    for (const auto& [id, ref] : RefMission::cacheMap) missionDataList.push_back(std::make_unique<MissionData>(ref.get()));
    // The scripted missions must be listed by now, because InitData looks up saved ids through
    // GetMissionData.
    InitCurMission();
    m_completeCount = 0;
    for (const auto& info : missionList) m_completeCount += info->CanComplete() ? 1 : 0;
    Send::RegisterMsg(SendType::MissionValueAdd, this, &MissionMgr::OnMissionValueAdd);
    RegisterMissionConsole();
    m_hasInit = true;
}

MissionInfo* MissionMgr::GetMissionInfo(int slot) const {
    for (const auto& info : missionList)
        if (info->MissionIndex == slot) return info.get();
    return nullptr;
}

MissionData* MissionMgr::GetMissionData(int missionId) const {
    for (const auto& data : missionDataList)
        if (data->refMission->MissionId == missionId) return data.get();
    return nullptr;
}

void MissionMgr::InitCurMission() {
    // Every saved slot is read before an empty one is chosen for, so that a new mission never takes the
    // type of a later slot's saved one.
    for (int slot = 0; slot < maxSelectMission; ++slot) {
        missionList.push_back(std::make_unique<MissionInfo>(slot));
        missionList.back()->InitData();
    }
    for (const auto& info : missionList)
        if (info->TargetValue() == 0) SetMissionInfo(*info);
}

bool MissionMgr::TypeInUse(MissionType type) const {
    // The slot being filled is compared too, so its type has to be Null before a choice is made
    // for it.
    for (const auto& info : missionList)
        if (info->MissionType == type) return true;
    return false;
}

void MissionMgr::SetMissionInfo(MissionInfo& slot) {
    for (const auto& data : missionDataList) {
        // Missions in a slot or already collected are passed over: with states Complete, Doing,
        // Idle the third is the candidate.
        if (data->GetState() != MissionState::Idle) continue;
        // Only the first idle mission is offered; when its type is taken an everyday mission comes instead.
        if (!TypeInUse(data->refMission->MissionType)) {
            data->SetState(MissionState::Doing);
            slot.SetScripted(*data);
            return;
        }
        break;
    }
    SetRandomMission(slot);
}

void MissionMgr::SetRandomMission(MissionInfo& slot) {
    const double income = FactoryMgr::Instance().FactorysPerSecondIncome;
    std::vector<MissionType> types;
    for (MissionType type : randomTypeList) {
        // Earn and spend targets are multiples of the income and would be 0 here, which marks an
        // empty slot. Only play time remains, and once that is taken the slot is left empty.
        if (income == 0 && type != MissionType::PlayTime) continue;
        if (TypeInUse(type)) continue;
        types.push_back(type);
    }
    if (types.empty()) {
        slot.SetEmpty();
        return;
    }
    auto& random = engine::GetRandom();
    const MissionType type = types[random.RangeInt(0, static_cast<int>(types.size()))];
    // The upper bound is exclusive, as the index draw above relies on, so r runs from 1 to 4. Play
    // targets are thus 5 to 8 with rewards 3 to 6; at income 100 and r = 2 an earn target is 100 *
    // 3 * 600 = 180000 for 4 diamonds.
    const int r = random.RangeInt(1, 5);
    const double target = type == MissionType::PlayTime ? r + 4 : income * (r + 1) * 10 * 60;
    slot.SetRandom(type, target, r + 2);
}

void MissionMgr::Refill(MissionInfo& collected) {
    SetMissionInfo(collected);
    // The collection freed a type and the income may have risen from 0, so slots left empty
    // earlier may now get a mission.
    for (const auto& info : missionList)
        if (info.get() != &collected && info->MissionType == MissionType::Null) SetMissionInfo(*info);
    RecountComplete();
}

void MissionMgr::OnMissionValueAdd(const SendArgs& args) {
    if (args.size() < 3 || args[0].type() != typeid(MissionType) || args[1].type() != typeid(double) ||
        args[2].type() != typeid(int)) {
        engine::LogError("MissionValueAdd: expected [MissionType, double, int]");
        return;
    }
    const auto type = MsgArg<MissionType>(args, 0);
    const double value = MsgArg<double>(args, 1);
    const int factory = MsgArg<int>(args, 2);
    if (type == MissionType::UnlockFactory) {
        LocalSave::SetDouble("UnlockFactory", LocalSave::GetDouble("UnlockFactory") + 1);
    } else if (type == MissionType::ReachFloor || type == MissionType::ReachFloorAny) {
        std::string key = EnumName(type);
        if (factory != 0) key.append("_").append(std::to_string(factory));
        // Floor counters keep the highest value: after 5, a report of 3 changes nothing. Unlocks
        // above add one per event whatever the value.
        if (value > LocalSave::GetDouble(key)) LocalSave::SetDouble(key, value);
    }
    // Runs after the counters are saved, because a scripted slot re-reads its counter in Advance.
    for (const auto& info : missionList)
        if (info->MissionType == type) info->Advance(value);
    Send::SendMsg(SendType::MissionValueChange);
    RecountComplete();
}

void MissionMgr::RecountComplete() {
    int count = 0;
    for (const auto& info : missionList) count += info->CanComplete() ? 1 : 0;
    if (count == m_completeCount) return;
    m_completeCount = count;
    Send::SendMsg(SendType::MissionTip);
}

void MissionMgr::Reset() {
    // The counters are zeroed before InitCurMission, since a newly given scripted mission reads
    // them at once. Likewise the states return to Idle so that the table is offered again, and
    // SetEmpty overwrites the saved slot keys, which would otherwise be loaded back.
    LocalSave::SetString("UnlockFactory", "0");
    LocalSave::SetString("ReachFloor", "0");
    LocalSave::SetString("ReachFloorAny", "0");
    for (int n = 1; n <= kFactoryCount; ++n) {
        for (MissionType type : {MissionType::ReachFloor, MissionType::ReachFloorAny})
            LocalSave::SetString(EnumName(type).append("_").append(std::to_string(n)), "0");
    }
    for (const auto& data : missionDataList) data->SetState(MissionState::Idle);
    for (const auto& info : missionList) info->SetEmpty();
    // This destroys the MissionInfo objects, so pointers taken from the list earlier must be
    // fetched again.
    missionList.clear();
    InitCurMission();
    RecountComplete();
}
