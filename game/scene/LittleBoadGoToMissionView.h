// A tow boat sailing out to the boat it will tow, on screen.
#pragma once

#include "engine/scene/Math.h"
#include "game/frame/BaseStateView.h"
#include "game/harbour/LittleBoatInfo.h"
#include "game/scene/LittleBoadView.h"

class LittleBoadGoToMission;

namespace SampleView {

/// The trip out is a cubic curve from the berth to a point just ahead of the boat to tow, bent so that the
/// tow boat leaves its berth and comes round onto the canal; the boat faces along the curve.
class LittleBoadGoToMissionView : public BaseStateView<LittleBoadView, LittleBoatInfo> {
  public:
    void StateViewStart(BaseState<LittleBoatInfo>* stateInfo, LittleBoadView* view) override;
    void StateViewUpdate(LittleBoadView* view) override;
    void StateViewEnd(LittleBoadView*) override { littleBoadGoToMission = nullptr; }

    /// The curve's point and direction at t (0..1).
    engine::Vec3 PointAt(float t) const;
    engine::Vec3 TangentAt(float t) const;

    LittleBoadGoToMission* littleBoadGoToMission = nullptr;
    engine::Vec3 StartPos{}, StarTan{}, EndTan{}, EndPos{}, tan{};
};

} // namespace SampleView
