/*
 * Fills one scene layout record from its table row, after the base loader has received it.
 */
#include "game/frame/RefMap.h"

void RefMap::LoadByLine(const RefRow& row, int line) {
    RefBase::LoadByLine(row, line);
    Index = GetInt("Index");
    MapName = GetString("MapName");
    ShowZoo = GetBool("ShowZoo");
    FactoryType = GetEnum<::FactoryType>("FactoryType");
}
