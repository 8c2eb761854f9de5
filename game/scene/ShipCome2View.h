// A ship backing into the dock, as the player sees it.
#pragma once

#include "game/frame/BaseStateView.h"

class FishShip;
class ShipCome2;
class ShipView;

/// Keeps the ship at its distance along "ShipLine/Come_2", stern first, so that it backs into the dock.
class ShipCome2View : public BaseStateView<ShipView, FishShip> {
  public:
    void StateViewStart(BaseState<FishShip>* stateInfo, ShipView* view) override;
    void StateViewUpdate(ShipView* view) override;
    void StateViewEnd(ShipView*) override {}

    ShipCome2* littleBoadBackState = nullptr;
};
