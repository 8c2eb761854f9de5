// The model of one fish swimming from its machine to the dock.
#pragma once

#include <memory>

#include "game/scene/FishPathModel.h"

/// A fish in flight as the player sees it: "Fish/Fish_{n}_Normal" in its machine's colour, at twice its
/// size, placed along the fish's path. It comes from the view pool when the fish is caught and goes back when
/// the fish reaches the dock or the factory changes.
class FishView : public FishPathModel {
  public:
    static constexpr float FishScale = 2.0f;
    void SetData(std::shared_ptr<FishInfo> info);
};
