// A water surface of a floor's canal: the fixed canal below and above the locks, or a lock chamber.
#pragma once

#include <algorithm>

/// A water surface at a base height (whole steps) plus a local level 0..1. Boats float at the world level of
/// the surface they are on; water moves between neighbouring surfaces with Waterflow. A fixed surface (the
/// open canal) keeps its level whatever flows in or out. Every floor's locks move water several times a
/// frame, so adding and taking water are plain calls.
class AbsWaterLeveInfo {
public:
    AbsWaterLeveInfo(int initHeight, float initWaterLevel, int factoryID, int floorIndex, bool fixedLevel);
    virtual ~AbsWaterLeveInfo() = default;

    /// Water that does not fit in a chamber is lost.
    void AddWater(float change) {
        if (!m_fixedLevel) SetLocalWaterLevel(waterLevel + change);
    }
    void ReduceWater(float change) {
        if (!m_fixedLevel) SetLocalWaterLevel(waterLevel - change);
    }
    /// One frame of the surface's own behaviour; `mul` is the line's speed multiplier.
    virtual void Update(float mul, float deltaTime) = 0;
    /// The level never changes (nor does anything happen in Update).
    bool FixedLevel() const { return m_fixedLevel; }

    float LocalWaterLevel() const { return waterLevel; }
    void SetLocalWaterLevel(float value) { waterLevel = std::clamp(value, 0.0f, 1.0f); }
    float WorldWaterLevel() const { return static_cast<float>(initHeight) + waterLevel; }

    /// Moves `change` of water from this surface to `to`.
    void Waterflow(AbsWaterLeveInfo& to, float change) {
        to.AddWater(change);
        ReduceWater(change);
    }
    void Reset();

    float InitWaterLevel = 0.0f;
    int FacotryID = 0;
    int FloorIndex = 0;
    int initHeight = 0;
    float waterLevel = 0.0f;
    float GateOpenValue = 0.0f; ///< how far the chamber's filling valve is open, 0..1

private:
    bool m_fixedLevel = false;
};
