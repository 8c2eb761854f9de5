/*
 * Fills one CEO record; Skills is kept as raw cell text, and a missing column logs an error and
 * reads as empty or zero.
 */
#include "game/frame/RefCEO.h"

void RefCEO::LoadByLine(const RefRow& row, int line) {
    RefBase::LoadByLine(row, line);
    Index = GetInt("Index");
    Name = GetString("Name");
    Skills = GetString("Skills");
    Probability = GetInt("Probability");
    Cost = GetInt("Cost");
    Icon = GetString("Icon");
    Desc = GetString("Desc");
    BuildingID = GetInt("BuildingID");
    BuildingName = GetString("BuildingName");
}
