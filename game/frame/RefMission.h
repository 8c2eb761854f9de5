// The RefMission record: one mission: what it counts, its goal and its reward.
#pragma once

#include <string>
#include <string_view>

#include "game/frame/RefDataTypes.h"
#include "game/frame/RefRecord.h"

/// One mission: what it counts, its goal and its reward.
class RefMission : public RefRecord<RefMission, int> {
  public:
    static constexpr std::string_view ClassName = "RefMission";

    int MissionId = 0;
    ::MissionType MissionType = static_cast<::MissionType>(0);
    ::MissionMethod MissionMethod = static_cast<::MissionMethod>(0);
    int FactorId = 0;
    int Condition = 0;
    std::string Desc;
    ::RewardType RewardType = static_cast<::RewardType>(0);
    int RewardValue = 0;

    std::string GetFirstKeyName() const override { return "MissionId"; }
    void LoadByLine(const RefRow& row, int line) override;
};
