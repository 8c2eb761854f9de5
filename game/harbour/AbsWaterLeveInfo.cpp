/*
 * Sets up a water surface and returns it to its starting state.
 */
#include "game/harbour/AbsWaterLeveInfo.h"

AbsWaterLeveInfo::AbsWaterLeveInfo(int initHeight_, float initWaterLevel, int factoryID, int floorIndex,
                                   bool fixedLevel)
    : InitWaterLevel(initWaterLevel), FacotryID(factoryID), FloorIndex(floorIndex), initHeight(initHeight_),
      waterLevel(initWaterLevel), m_fixedLevel(fixedLevel) {}

void AbsWaterLeveInfo::Reset() {
    // Assigned directly, so the initial level comes back unclamped.
    waterLevel = InitWaterLevel;
    GateOpenValue = 0.0f;
}
