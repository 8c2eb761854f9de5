// A boost row of the shop window.
#pragma once

#include "game/progression/shop/GroupItemView.h"

/// Shows the boost's multiplier over its icon and its title; a row naming no boost shows nothing more.
class BoostView : public GroupItemView {
  public:
    using GroupItemView::GroupItemView;

  protected:
    void Refresh() override;
};
