#include "game/harbour/AbsWaterLeveInfo.h"

#include <algorithm>

AbsWaterLeveInfo::AbsWaterLeveInfo(int initHeight_, float initWaterLevel, int factoryID, int floorIndex)
    : InitWaterLevel(initWaterLevel), FacotryID(factoryID), FloorIndex(floorIndex), initHeight(initHeight_),
      waterLevel(initWaterLevel) {}

void AbsWaterLeveInfo::SetLocalWaterLevel(float value) { waterLevel = std::clamp(value, 0.0f, 1.0f); }

void AbsWaterLeveInfo::Waterflow(AbsWaterLeveInfo& to, float change) {
    to.AddWater(change);
    ReduceWater(change);
}

void AbsWaterLeveInfo::Reset() {
    waterLevel = InitWaterLevel;
    GateOpenValue = 0.0f;
}
