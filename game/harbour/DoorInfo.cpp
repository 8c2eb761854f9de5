#include "game/harbour/DoorInfo.h"

#include <algorithm>

#include "game/harbour/AbsWaterLeveInfo.h"

DoorInfo::DoorInfo(FloorInfo* floor, int heightIndex, bool isLastDoor, int index, int factoryID_, int floorID)
    : floorInfo(floor), factoryID(factoryID_), FloorID(floorID), Index(index), HeightIndex(heightIndex),
      IsLastDoor(isLastDoor) {}

void DoorInfo::Link(const DoorInfo* preDoor, const AbsWaterLeveInfo* belowWater) {
    m_preDoor = preDoor;
    m_belowWater = belowWater;
}

void DoorInfo::SetLocalHeightRate(float value) { height = std::clamp(value, 0.0f, 1.0f); }

bool DoorInfo::MustWaitToGoDown() const {
    if (IsLastDoor && m_belowWater && m_belowWater->LocalWaterLevel() < 1.0f) return true;
    if (m_preDoor && m_preDoor->height < 1.0f) return true;
    return false;
}

void DoorInfo::Update(float mul, float deltaTime) {
    const float stroke = deltaTime / NeedTime * mul;
    if (isUp) {
        if (height < GoalValue) height += stroke;
    } else if (!MustWaitToGoDown() && height > GoalValue) {
        height -= stroke;
    }
    height = std::clamp(height, 0.0f, 1.0f);
}

void DoorInfo::Reset() {
    height = 1.0f;
    GoalValue = 1.0f;
    isUp = true;
}
