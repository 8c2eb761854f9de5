// Missions: the three slots, the shared progress counters fed by game events, and the diamonds they pay.
#pragma once

#include <memory>
#include <vector>

#include "game/frame/BroadcastCallBack.h"
#include "game/frame/RefDataTypes.h"
#include "game/frame/Singleton.h"
#include "game/progression/missions/MissionData.h"
#include "game/progression/missions/MissionInfo.h"

/// Keeps three mission slots filled: the scripted missions of the table in order while their type is free,
/// otherwise an everyday mission (play, earn, spend) sized by the current income. Game events arrive as
/// `MissionValueAdd` [type, value, factory]; the slots advance, `MissionValueChange` follows and `MissionTip`
/// whenever the number of collectable slots changes.
class MissionMgr : public Singleton<MissionMgr> {
  public:
    static constexpr int maxSelectMission = 3;

    /// Builds the table's missions, fills the slots from the store, counts the collectable ones and listens.
    void Init();
    bool HasInit() const { return m_hasInit; }

    const std::vector<std::unique_ptr<MissionInfo>>& CurMissionList() const { return missionList; }
    MissionInfo* GetMissionInfo(int slot) const;
    MissionData* GetMissionData(int missionId) const;
    int CompleteCount() const { return m_completeCount; }

    /// A new world: counters, scripted missions and slots start over.
    void Reset();

    /// Chooses a mission for `slot`: the first idle scripted one when its type is free, else an everyday one.
    void SetMissionInfo(MissionInfo& slot);
    /// After `collected` was emptied: a mission for it, another chance for every empty slot, and a recount.
    void Refill(MissionInfo& collected);

  private:
    friend class Singleton<MissionMgr>;
    MissionMgr() = default;

    void InitCurMission();
    bool TypeInUse(MissionType type) const;
    void SetRandomMission(MissionInfo& slot);
    void OnMissionValueAdd(const SendArgs& args);
    void RecountComplete();

    std::vector<std::unique_ptr<MissionInfo>> missionList;
    std::vector<std::unique_ptr<MissionData>> missionDataList;
    int m_completeCount = 0;
    bool m_hasInit = false;
};
