/*
 * Moves water between one chamber and its neighbours, with the gate heights deciding how much.
 * Link must supply both gates and both water levels before Update does anything. Update first
 * takes the spill from above, then drains over the gate below, and last refills the chamber and
 * moves the valve.
 */
#include "game/harbour/WaterLevelInfo.h"

#include <algorithm>

#include "game/economy/FloorInfo.h"
#include "game/harbour/DoorInfo.h"

WaterLevelInfo::WaterLevelInfo(int initHeight_, bool isLast_, int factoryID, int floorIndex)
    : AbsWaterLeveInfo(initHeight_, 1.0f, factoryID, floorIndex, false), isLast(isLast_) {}

void WaterLevelInfo::Link(FloorInfo* floor, DoorInfo* preDoor, DoorInfo* nextDoor, AbsWaterLeveInfo* preWater,
                          AbsWaterLeveInfo* nextWater) {
    floorInfo = floor;
    PreDoorInfo = preDoor;
    NextDoorInfo = nextDoor;
    PreWaterLevel = preWater;
    NextWaterLevel = nextWater;
}

float WaterLevelInfo::GetDoorEffectWaterHeightRate(const DoorInfo& door) { return door.WorldHeight(); }

int WaterLevelInfo::ShowStep() const { return floorInfo ? floorInfo->GetShowStep() : 1; }

void WaterLevelInfo::Update(float mul, float deltaTime) {
    if (!PreDoorInfo || !NextDoorInfo || !PreWaterLevel || !NextWaterLevel) return;

    if (!isLast) {
        // Only water standing above the gate comes down: a level of 5.2 behind a gate at 5.0
        // passes on 0.2.
        const float over = NextWaterLevel->WorldWaterLevel() - GetDoorEffectWaterHeightRate(*NextDoorInfo);
        if (over > 0.0f) NextWaterLevel->Waterflow(*this, over);
    }

    const float below = GetDoorEffectWaterHeightRate(*PreDoorInfo);
    if (below < WorldWaterLevel()) Waterflow(*PreWaterLevel, WorldWaterLevel() - below);

    // Refilling waits until the gate below is fully up, since water let in earlier could run out
    // over it.
    if (PreDoorInfo->height >= 1.0f && waterLevel < 1.0f) {
        // Higher floors refill their chambers faster: 8 seconds at show step 1.
        const float fill = deltaTime * FillPerSecond * (0.3f * static_cast<float>(ShowStep()) + 0.7f);
        // The factor is 1 at show step 1 and 2.2 at step 5, where a full refill takes about 3.6
        // seconds.
        NextWaterLevel->Waterflow(*this, fill);
        GateOpenValue += deltaTime * FillWaterSpeed * mul;
    } else {
        GateOpenValue -= deltaTime * FillWaterSpeed * mul;
    }
    // At a multiplier of 1 the valve needs half a second for its full travel, and the clamp stops
    // it at either end.
    GateOpenValue = std::clamp(GateOpenValue, 0.0f, 1.0f);
}
