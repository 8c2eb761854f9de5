// A time-warp row of the shop window.
#pragma once

#include "game/progression/shop/GroupItemView.h"

/// Shows the warp's title over its icon and the coins it would pay now, at the current income.
class TimeWarpView : public GroupItemView {
  public:
    using GroupItemView::GroupItemView;

  protected:
    void Refresh() override;
    void OnBought() override;
};
