/*
 * Fills one achievement record from a table row; the base call comes first because it sets the row
 * the cell readers search.
 */
#include "game/frame/RefAchievement.h"

void RefAchievement::LoadByLine(const RefRow& row, int line) {
    RefBase::LoadByLine(row, line);
    Index = GetInt("Index");
    WorldID = GetInt("WorldID");
    AchievementType = GetEnum<::AchievementType>("AchievementType");
    Desc = GetString("Desc");
    ProductID = GetInt("ProductID");
    Condition = GetInt("Condition");
    Profit = GetFloat("Profit");
    Difficulty = GetFloat("Difficulty");
}
