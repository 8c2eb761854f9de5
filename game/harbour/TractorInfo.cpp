/*
 * Moves one tractor along its track each frame in one of three ways: back towards its start when
 * there is no boat to pull, back quickly when it is too far ahead of the boat, or forward while
 * pulling it. Update chooses the way from the boat's progress and the held curProductInfo, and
 * Clamp keeps the tractor within the stretch reserved for its Order.
 */
#include "game/harbour/TractorInfo.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FrameTime.h"
#include "game/economy/FloorInfo.h"
#include "game/economy/ProductInfo.h"
#include "game/harbour/MoveHelp.h"
#include "game/harbour/TracksPathData.h"

// Order sets the room kept at both ends so that tractors on one track do not share a spot: Order 1
// keeps 10 at the start and 20 at the end, Order 3 keeps 30 and 0.
TractorInfo::TractorInfo(FloorInfo* floor, bool isLeft_, int Order_, float PreCarCurDistance)
    : isLeft(isLeft_), Order(Order_), floorInfo(floor), m_low(perGap * static_cast<float>(Order_)),
      m_roomAbove(perGap * static_cast<float>(MaxOrder - Order_)) {
    if (floor) {
        MoveHelp = TracksPathData::Instance().GetMoveHelp(floor->GetFloorID(), isLeft, floor->FactoryID);
        if (floor->isLongFloor()) {
            FixStartDIs = 455.0f;
            StartLineAnimDis = 450.0f;
        }
    }
    CurDistance = perGap * static_cast<float>(Order - 1) + PreCarCurDistance;
}

float TractorInfo::TrackLength() const { return MoveHelp ? MoveHelp->Lenght : 0.0f; }

void TractorInfo::ReFindCurProductInfo() { curProductInfo = floorInfo ? floorInfo->curActiveProductInfo : nullptr; }

void TractorInfo::Reset() {
    CurDistance = perGap * static_cast<float>(Order);
    // The boats were taken off the line with the floor; nothing is left to pull.
    curProductInfo = nullptr;
}

void TractorInfo::Clamp() {
    // std::clamp needs low <= high, which a short or absent track would break. With length 0 and
    // Order 1, high is max(10, -20) = 10, and the tractor stays at 10.
    const float high = std::max(m_low, TrackLength() - m_roomAbove);
    CurDistance = std::clamp(CurDistance, m_low, high);
}

void TractorInfo::Update(float mul, float Speed, float ProductinfoSpeed) {
    if (!floorInfo) return;
    const float dt = engine::GetFrameTime().deltaTime();
    const int count = floorInfo->GetHasTroctorNum();
    // The power is computed only when the count changes: 2 tractors give 1, 4 give 1.2 and 6 give
    // 1.44.
    if (count != logHasTractorNum) {
        logHasTractorNum = count;
        SpeedMul = std::pow(1.2f, static_cast<float>(count / 2 - 1));
    }

    ProductInfo* product = curProductInfo;
    if (!product || product->Progress < FixStartDIs) {
        const float back = SpeedMul * dt * Speed * 2.0f * mul;
        product = curProductInfo = floorInfo->curActiveProductInfo;
        // A boat already at the last door is let go at once, so the tractor does not start to
        // follow it.
        if (product && product->HasReachLastDoor) curProductInfo = nullptr;
        // Most of the time a tractor waits at the start of its track, where backing up leaves it.
        if (CurDistance == m_low && back >= 0.0f) return;
        CurDistance -= back;
        Clamp();
        return;
    }
    const float gap = floorInfo->isLongFloor() ? 10.0f : 200.0f;
    // On a short floor with Order 1 and the boat at 200, the limit is 200 - 180 + 200 + 10 = 230;
    // beyond that the tractor backs up at triple speed.
    if (CurDistance > product->Progress - FixStartDIs + gap + m_low) {
        CurDistance -= SpeedMul * dt * 3.0f * Speed * mul;
        Clamp();
        return;
    }
    // The floor's current boat, mostly the one pulled: its stage check serves the pull as well.
    ProductInfo* active = floorInfo->curActiveProductInfo;
    int stage = 0;
    const bool canMove =
        active && floorInfo->ChannelInfo.CanMoveUpFrom(active->Progress, active->stageHint, stage);
    // While the boat cannot move up, the tractor creeps on at 0.3 of its speed.
    const float factor = canMove ? 1.0f : 0.3f;
    CurDistance += SpeedMul * factor * dt * Speed * mul;
    if (product == active)
        product->Step(0.1f, ProductinfoSpeed, canMove, stage);
    else
        product->Update(0.1f, ProductinfoSpeed);
    // The field is read again after the pull, so the last-door test applies to the boat held now.
    product = curProductInfo;
    if (product && product->HasReachLastDoor) curProductInfo = nullptr;
    Clamp();
}
