// A ship loading at the dock, with the boxes flying on board.
#pragma once

#include <memory>
#include <vector>

#include "game/frame/BaseStateView.h"

class FishBoxFiew;
class FishInfo;
class FishShip;
class ShipCall;
class ShipView;

/// Holds the ship at the start of "ShipLine/Out" and shows a box for every fish on its way from the dock;
/// each box that lands lights up the next place on deck.
class ShipCallView : public BaseStateView<ShipView, FishShip> {
  public:
    ShipCallView();
    ~ShipCallView() override;
    void StateViewStart(BaseState<FishShip>* stateInfo, ShipView* view) override;
    void StateViewUpdate(ShipView* view) override;
    void StateViewEnd(ShipView* view) override;

    ShipCall* littleBoadBackState = nullptr;
    /// How many fish the ship had taken when the newest box was made. A count, not the newest fish's
    /// address: a fish's object may be used again, or its memory given to the next one.
    int LastFishCall = 0;
    std::vector<std::unique_ptr<FishBoxFiew>> FishBoxFiews;

  private:
    void AddBox(const std::shared_ptr<FishInfo>& fish);
};
