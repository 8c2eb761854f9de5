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
    const FishInfo* LastFishInfo = nullptr; ///< the newest fish that got a box
    std::vector<std::unique_ptr<FishBoxFiew>> FishBoxFiews;

  private:
    void AddBox(const std::shared_ptr<FishInfo>& fish);
};
