// A ship on its first leg in, as the player sees it.
#pragma once

#include "game/frame/BaseStateView.h"

class FishShip;
class ShipCome1;
class ShipView;

/// Keeps the ship at its distance along "ShipLine/Come", bow first.
class ShipCome1View : public BaseStateView<ShipView, FishShip> {
  public:
    void StateViewStart(BaseState<FishShip>* stateInfo, ShipView* view) override;
    void StateViewUpdate(ShipView* view) override;
    void StateViewEnd(ShipView*) override {}

    ShipCome1* littleBoadBackState = nullptr;
};
