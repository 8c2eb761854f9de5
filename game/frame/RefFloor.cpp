/*
 * Fills one floor record from a table row, the base loader receiving the row first because the
 * typed getters take only column names.
 */
#include "game/frame/RefFloor.h"

void RefFloor::LoadByLine(const RefRow& row, int line) {
    RefBase::LoadByLine(row, line);
    FloorID = GetInt("FloorID");
    Factory = GetInt("Factory");
    GrindRate = GetInt("GrindRate");
    UnlockTime = GetFloat("UnlockTime");
    FactoryType = GetEnum<::FactoryType>("FactoryType");
    ProductID = GetInt("ProductID");
    ProductType = GetEnum<::LineProductType>("ProductType");
    TipModel = GetInt("TipModel");
}
