/*
 * Fills one mission record from its table row; the mission type, counting method and reward type
 * are read as enums, the amounts as whole numbers.
 */
#include "game/frame/RefMission.h"

void RefMission::LoadByLine(const RefRow& row, int line) {
    RefBase::LoadByLine(row, line);
    MissionId = GetInt("MissionId");
    MissionType = GetEnum<::MissionType>("MissionType");
    MissionMethod = GetEnum<::MissionMethod>("MissionMethod");
    FactorId = GetInt("FactorId");
    Condition = GetInt("Condition");
    Desc = GetString("Desc");
    RewardType = GetEnum<::RewardType>("RewardType");
    RewardValue = GetInt("RewardValue");
}
