/*
 * Fills one unit suffix, keyed by UnitsID, from its row.
 */
#include "game/frame/RefUnits.h"

void RefUnits::LoadByLine(const RefRow& row, int line) {
    RefBase::LoadByLine(row, line);
    UnitsID = GetInt("UnitsID");
    Part = GetString("Part");
}
