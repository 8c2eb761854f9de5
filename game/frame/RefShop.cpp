/*
 * Fills one shop item from its table row, reading the unlock and item kinds as enums beside plain
 * numbers.
 */
#include "game/frame/RefShop.h"

void RefShop::LoadByLine(const RefRow& row, int line) {
    RefBase::LoadByLine(row, line);
    ItemId = GetInt("ItemId");
    UnLockType = GetEnum<::UnLockType>("UnLockType");
    ItemType = GetEnum<::ItemType>("ItemType");
    Param = GetInt("Param");
    Value = GetInt("Value");
    Desc = GetString("Desc");
}
