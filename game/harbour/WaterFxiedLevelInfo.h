// The open canal below the first gate and above the top gate: a water level that never changes.
#pragma once

#include "game/harbour/AbsWaterLeveInfo.h"

/// The canal outside the locks. Its level stays put whatever flows in or out, so it is an endless source for
/// the top chamber and an endless sink for the bottom one.
class WaterFxiedLevelInfo final : public AbsWaterLeveInfo {
public:
    WaterFxiedLevelInfo(int initHeight, int factoryID, int floorIndex)
        : AbsWaterLeveInfo(initHeight, 0.0f, factoryID, floorIndex, true) {}

    void Update(float, float) override {}
};
