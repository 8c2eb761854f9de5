// A lock chamber: water that spills down over a lowered gate and refills from above behind a shut one.
#pragma once

#include "game/harbour/AbsWaterLeveInfo.h"

class DoorInfo;
class FloorInfo;

/// One chamber of a floor's lock staircase, between the gate below it and the gate above it. It starts full.
/// When the gate below goes down the chamber drains to the level below; when that gate is shut again the
/// filling valve opens and the chamber refills from the surface above, faster on floors of a higher level.
class WaterLevelInfo final : public AbsWaterLeveInfo {
public:
    static constexpr float FillWaterSpeed = 2.0f; ///< valve opening or closing per second
    static constexpr float FillPerSecond = 0.125f; ///< chamber refill per second at show step 1

    WaterLevelInfo(int initHeight, bool isLast, int factoryID, int floorIndex);

    void Link(FloorInfo* floor, DoorInfo* preDoor, DoorInfo* nextDoor, AbsWaterLeveInfo* preWater,
              AbsWaterLeveInfo* nextWater);

    void Update(float mul, float deltaTime) override;

    /// World height of a gate: its local height plus its base height.
    static float GetDoorEffectWaterHeightRate(const DoorInfo& door);

    bool isLast = false;
    DoorInfo* PreDoorInfo = nullptr;
    DoorInfo* NextDoorInfo = nullptr;
    AbsWaterLeveInfo* PreWaterLevel = nullptr;
    AbsWaterLeveInfo* NextWaterLevel = nullptr;
    FloorInfo* floorInfo = nullptr;

private:
    int ShowStep() const;
};
