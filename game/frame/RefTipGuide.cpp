/*
 * Fills one hint record from its table row, with separate enums for the hint kind and the way it
 * shows.
 */
#include "game/frame/RefTipGuide.h"

void RefTipGuide::LoadByLine(const RefRow& row, int line) {
    RefBase::LoadByLine(row, line);
    Index = GetInt("Index");
    TipGuideType = GetEnum<::TipGuideType>("TipGuideType");
    IconStr = GetString("IconStr");
    Desc = GetString("Desc");
    TipGuildShowType = GetEnum<::TipGuildShowType>("TipGuildShowType");
    Time = GetFloat("Time");
}
