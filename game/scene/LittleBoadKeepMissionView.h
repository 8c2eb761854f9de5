// A tow boat towing a boat up the canal, on screen.
#pragma once

#include "game/frame/BaseStateView.h"
#include "game/harbour/LittleBoatInfo.h"
#include "game/scene/LittleBoadView.h"

class LittleBoadKeepMission;

namespace SampleView {

class ProductView;

/// The tow boat runs on the canal a little ahead of its boat, at the water of the boat's lock, with the
/// rope from its stern to the boat's bow.
class LittleBoadKeepMissionView : public BaseStateView<LittleBoadView, LittleBoatInfo> {
  public:
    void StateViewStart(BaseState<LittleBoatInfo>* stateInfo, LittleBoadView* view) override;
    void StateViewUpdate(LittleBoadView* view) override;
    void StateViewEnd(LittleBoadView* view) override;

    ProductView* productView = nullptr;
    LittleBoadKeepMission* littleBoadKeepMission = nullptr;

  private:
    void Place(LittleBoadView* view);
    bool m_waveOffOneFrame = false;
};

} // namespace SampleView
