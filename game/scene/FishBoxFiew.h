// The box of one fish carried from the dock onto a loading ship.
#pragma once

#include <memory>

#include "game/scene/FishPathModel.h"

/// A fish packed for loading: the box model "Box_5", travelling along the dock-to-ship path with its fish.
class FishBoxFiew : public FishPathModel {
  public:
    void SetData(std::shared_ptr<FishInfo> info) { Take(std::move(info), {}, "Box_5", 1.0f); }
};
