// A water surface of a floor's canal: the fixed canal below and above the locks, or a lock chamber.
#pragma once

/// A water surface at a base height (whole steps) plus a local level 0..1. Boats float at the world level of
/// the surface they are on; water moves between neighbouring surfaces with Waterflow.
class AbsWaterLeveInfo {
public:
    AbsWaterLeveInfo(int initHeight, float initWaterLevel, int factoryID, int floorIndex);
    virtual ~AbsWaterLeveInfo() = default;

    virtual void AddWater(float change) = 0;
    virtual void ReduceWater(float change) = 0;
    /// One frame of the surface's own behaviour; `mul` is the line's speed multiplier.
    virtual void Update(float mul, float deltaTime) = 0;

    float LocalWaterLevel() const { return waterLevel; }
    void SetLocalWaterLevel(float value);
    float WorldWaterLevel() const { return static_cast<float>(initHeight) + waterLevel; }

    /// Moves `change` of water from this surface to `to`.
    void Waterflow(AbsWaterLeveInfo& to, float change);
    void Reset();

    float InitWaterLevel = 0.0f;
    int FacotryID = 0;
    int FloorIndex = 0;
    int initHeight = 0;
    float waterLevel = 0.0f;
    float GateOpenValue = 0.0f; ///< how far the chamber's filling valve is open, 0..1
};
