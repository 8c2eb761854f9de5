// A tow boat sailing home to its berth, on screen.
#pragma once

#include "game/frame/BaseStateView.h"
#include "game/harbour/LittleBoatInfo.h"
#include "game/scene/LittleBoadView.h"

class LittleBoadBackState;

namespace SampleView {

/// The boat follows the floor's way home from the end of the canal to its berth.
class LittleBoadBackView : public BaseStateView<LittleBoadView, LittleBoatInfo> {
  public:
    void StateViewStart(BaseState<LittleBoatInfo>* stateInfo, LittleBoadView* view) override;
    void StateViewUpdate(LittleBoadView* view) override;
    void StateViewEnd(LittleBoadView* view) override;

    LittleBoadBackState* littleBoadBackState = nullptr;
};

} // namespace SampleView
