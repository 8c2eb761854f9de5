// A loaded ship leaving the dock, as the player sees it.
#pragma once

#include "game/frame/BaseStateView.h"

class FishShip;
class ShipOut;
class ShipView;

/// Shows the full cargo and keeps the ship at its distance along "ShipLine/Out", bow first.
class ShipOutVIew : public BaseStateView<ShipView, FishShip> {
  public:
    void StateViewStart(BaseState<FishShip>* stateInfo, ShipView* view) override;
    void StateViewUpdate(ShipView* view) override;
    void StateViewEnd(ShipView*) override {}

    ShipOut* littleBoadBackState = nullptr;
};
