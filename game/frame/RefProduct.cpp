/*
 * Fills the speed record of one level, keyed by Lv.
 */
#include "game/frame/RefProduct.h"

void RefProduct::LoadByLine(const RefRow& row, int line) {
    RefBase::LoadByLine(row, line);
    Lv = GetInt("Lv");
    Speed = GetFloat("Speed");
}
