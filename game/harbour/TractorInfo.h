// A tractor on one of the two tracks beside a floor's canal, pulling the floor's current boat.
#pragma once

class FloorInfo;
class MoveHelp;
class ProductInfo;

/// Tractors wait near the start of their track until the floor's current boat reaches the track section, then
/// drive along with it and pull it a little faster, keep close behind it, and drive back when there is
/// nothing to pull. A floor has two, four or six of them (left and right in pairs, Order 1..3) by its level;
/// more tractors drive faster.
class TractorInfo {
public:
    static constexpr int MaxOrder = 3;
    static constexpr float perGap = 10.0f;

    TractorInfo(FloorInfo* floor, bool isLeft, int Order, float PreCarCurDistance);

    /// One step on the frame's game time: `mul` the line's speed multiplier, `Speed` the tractor's speed,
    /// `ProductinfoSpeed` the speed of the extra pull given to the boat.
    void Update(float mul, float Speed, float ProductinfoSpeed);
    void ReFindCurProductInfo();
    void Reset();
    float startCurDistance() const { return perGap * static_cast<float>(Order); }
    ProductInfo* CurProductInfo() const { return curProductInfo; }
    float TrackLength() const;

    bool isLeft = true;
    int Order = 1;
    ::MoveHelp* MoveHelp = nullptr;
    FloorInfo* floorInfo = nullptr;
    float CurDistance = 0.0f;
    float FixStartDIs = 180.0f;     ///< boat progress from which the tractors pull
    float StartLineAnimDis = 175.0f; ///< boat progress at which the view starts the pulling animation
    ProductInfo* curProductInfo = nullptr;
    int logHasTractorNum = 0;
    float SpeedMul = 1.0f;

private:
    void Clamp();

    float m_low = perGap;      ///< the nearest the tractor comes to the start of its track (by its Order)
    float m_roomAbove = 20.0f; ///< the room it leaves at the end of its track for the ones ahead
};
