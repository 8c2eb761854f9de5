// One lock gate of a floor's canal: where it stands, where it is going and when it may move.
#pragma once

#include <algorithm>

#include "game/harbour/AbsWaterLeveInfo.h"

class FloorInfo;

/// A lock gate stands between two stages of a floor's canal. Fully up (height 1) it holds the water and stops
/// the boats; fully down (height 0) boats float over it. A gate that is told to go down waits until the gate
/// below it is shut, and the top gate also waits for the chamber below it to be full, so the water never runs
/// straight through the staircase.
class DoorInfo {
public:
    static constexpr float NeedTime = 3.0f; ///< seconds for a full stroke at multiplier 1

    DoorInfo(FloorInfo* floor, int heightIndex, bool isLastDoor, int index, int factoryID = 0, int floorID = 0);

    /// The neighbours the gate waits for: the gate below it (none for the bottom gate) and the surface just
    /// below it (the top gate waits for that chamber to be full). Set once by the floor's lock layout.
    void Link(const DoorInfo* preDoor, const AbsWaterLeveInfo* belowWater);

    float LocalHeightRate() const { return height; }
    void SetLocalHeightRate(float value);
    bool ISDown() const { return height <= 0.0f; }
    /// World height in steps: base height plus the local height.
    float WorldHeight() const { return static_cast<float>(HeightIndex) + height; }

    /// true: go up (shut); false: go down (let boats through).
    void SetGoal(bool IsOpen) {
        GoalValue = IsOpen ? 1.0f : 0.0f;
        isUp = height <= GoalValue;
    }
    /// One frame of the gate's stroke toward its goal (every gate of every floor, each frame).
    void Update(float mul, float deltaTime) {
        const float stroke = deltaTime / NeedTime * mul;
        if (isUp) {
            if (height < GoalValue) height += stroke;
        } else if (!MustWaitToGoDown() && height > GoalValue) {
            height -= stroke;
        }
        height = std::clamp(height, 0.0f, 1.0f);
    }
    void Reset();

    FloorInfo* floorInfo = nullptr;
    int factoryID = 0;
    int FloorID = 0;       ///< floor position 1..5
    float GoalValue = 1.0f;
    bool isUp = true;
    int Index = 0;         ///< 0 at the bottom of the line
    int HeightIndex = 0;   ///< base height in steps
    bool IsLastDoor = false;
    float height = 1.0f;   ///< 1 = fully up (closed), 0 = fully down (passable)

private:
    bool MustWaitToGoDown() const {
        if (IsLastDoor && m_belowWater && m_belowWater->LocalWaterLevel() < 1.0f) return true;
        if (m_preDoor && m_preDoor->height < 1.0f) return true;
        return false;
    }

    const DoorInfo* m_preDoor = nullptr;
    const AbsWaterLeveInfo* m_belowWater = nullptr;
};
