/*
 * Fills one wheel prize from its table row; the weight is a whole number.
 */
#include "game/frame/RefSpin.h"

void RefSpin::LoadByLine(const RefRow& row, int line) {
    RefBase::LoadByLine(row, line);
    Index = GetInt("Index");
    RewardType = GetEnum<::RewardType>("RewardType");
    Value = GetInt("Value");
    Probability = GetInt("Probability");
}
