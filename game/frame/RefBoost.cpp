/*
 * Fills one boost record; an empty or unparsable Multiple cell reads as 0, not 1.
 */
#include "game/frame/RefBoost.h"

void RefBoost::LoadByLine(const RefRow& row, int line) {
    RefBase::LoadByLine(row, line);
    Index = GetInt("Index");
    BoostType = GetEnum<::BoostType>("BoostType");
    Multiple = GetFloat("Multiple");
    Time = GetInt("Time");
    IconStr = GetString("IconStr");
}
