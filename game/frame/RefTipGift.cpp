/*
 * Fills one timed gift, keyed by Index, from a table row.
 */
#include "game/frame/RefTipGift.h"

void RefTipGift::LoadByLine(const RefRow& row, int line) {
    RefBase::LoadByLine(row, line);
    Index = GetInt("Index");
    TipGiftType = GetEnum<::TipGiftType>("TipGiftType");
    Desc = GetString("Desc");
}
