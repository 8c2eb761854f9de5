/*
 * Fills one sign-in day, keyed by Day, from a table row.
 */
#include "game/frame/RefSign.h"

void RefSign::LoadByLine(const RefRow& row, int line) {
    RefBase::LoadByLine(row, line);
    Day = GetInt("Day");
    RewardType = GetEnum<::RewardType>("RewardType");
    RewardNum = GetInt("RewardNum");
}
