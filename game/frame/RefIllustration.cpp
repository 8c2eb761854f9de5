/*
 * Loads one collection entry from its table row and derives variants of an existing entry under
 * another index and world.
 */
#include "game/frame/RefIllustration.h"

void RefIllustration::LoadByLine(const RefRow& row, int line) {
    RefBase::LoadByLine(row, line);
    Index = GetInt("Index");
    ModleName = GetString("ModleName");
    Name = GetString("Name");
    BelongWorldType = GetInt("BelongWorldType");
    PreFloorCondition = GetInt("PreFloorCondition");
    BoatIndex = GetInt("BoatIndex");
    UnlockDiamond = GetInt("UnlockDiamond");
    IncomePlus = GetFloat("IncomePlus");
}

RefIllustration RefIllustration::Copy(int index, int worldIndex, const RefIllustration& copyOne) {
    // Copying the whole record first keeps the remaining fields, and `copyOne` itself stays
    // unchanged.
    RefIllustration copy = copyOne;
    copy.Index = index;
    copy.BelongWorldType = worldIndex;
    return copy;
}
