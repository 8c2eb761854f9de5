/*
 * Fills one world record from its table row.
 */
#include "game/frame/RefWorld.h"

void RefWorld::LoadByLine(const RefRow& row, int line) {
    RefBase::LoadByLine(row, line);
    Index = GetInt("Index");
    // The column is called MapName, unlike the field.
    WorldName = GetString("MapName");
    StartFactory = GetInt("StartFactory");
    EndFactory = GetInt("EndFactory");
}
