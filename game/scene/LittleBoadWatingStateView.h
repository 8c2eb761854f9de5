// A tow boat at rest at its berth, on screen.
#pragma once

#include "game/frame/BaseStateView.h"
#include "game/harbour/LittleBoatInfo.h"
#include "game/scene/LittleBoadView.h"

namespace SampleView {

/// Keeps the boat on its berth's resting marker, rope in.
class LittleBoadWatingStateView : public BaseStateView<LittleBoadView, LittleBoatInfo> {
  public:
    void StateViewStart(BaseState<LittleBoatInfo>*, LittleBoadView* view) override { view->SetRope(false); }
    void StateViewUpdate(LittleBoadView* view) override {
        if (view->Boat == nullptr || view->BoatTr == nullptr) return;
        view->Boat->transform().SetPosition(view->BoatTr->transform().Position());
        view->Boat->transform().SetRotation(view->BoatTr->transform().Rotation());
    }
    void StateViewEnd(LittleBoadView*) override {}
};

} // namespace SampleView
