/*
 * Builds a lock gate, links it to its neighbours and returns it to the shut position.
 */
#include "game/harbour/DoorInfo.h"

#include <algorithm>

DoorInfo::DoorInfo(FloorInfo* floor, int heightIndex, bool isLastDoor, int index, int factoryID_, int floorID)
    : floorInfo(floor), factoryID(factoryID_), FloorID(floorID), Index(index), HeightIndex(heightIndex),
      IsLastDoor(isLastDoor) {}

void DoorInfo::Link(const DoorInfo* preDoor, const AbsWaterLeveInfo* belowWater) {
    // Both are borrowed and must outlive the gate's updates.
    m_preDoor = preDoor;
    m_belowWater = belowWater;
}

void DoorInfo::SetLocalHeightRate(float value) { height = std::clamp(value, 0.0f, 1.0f); }

// Height equals goal afterwards, so the gate stays still until SetGoal; the links are kept.
void DoorInfo::Reset() {
    height = 1.0f;
    GoalValue = 1.0f;
    isUp = true;
}
