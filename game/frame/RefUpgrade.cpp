/*
 * Fills one research upgrade from its table row, after the base loader has received it.
 */
#include "game/frame/RefUpgrade.h"

void RefUpgrade::LoadByLine(const RefRow& row, int line) {
    RefBase::LoadByLine(row, line);
    Index = GetInt("Index");
    WorldID = GetInt("WorldID");
    UpgradeType = GetEnum<::UpgradeType>("UpgradeType");
    Name = GetString("Name");
    Icon = GetString("Icon");
    Desc = GetString("Desc");
    BaseCost = GetInt("BaseCost");
    // Profit and GrindRate are read as floats, so they can hold fractions, unlike BaseCost and
    // Max.
    Profit = GetFloat("Profit");
    ProfitType = GetEnum<::ProfitType>("ProfitType");
    Max = GetInt("Max");
    GrindRate = GetFloat("GrindRate");
}
