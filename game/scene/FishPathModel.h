// A pooled model carried along the path of one fish (the fish itself, or its box on the way to a ship).
#pragma once

#include <memory>
#include <string_view>

namespace engine {
class GameObject;
}
class FishInfo;

/// Takes a model from the scene-object pool, keeps it at the fish's distance along the fish's path and gives
/// it back when the fish has arrived or the view is cleared.
class FishPathModel {
  public:
    /// Places the model; false once the fish has arrived (the owner then clears the view).
    bool UpdateView();
    void Clear();

    engine::GameObject* FishObj = nullptr;
    std::shared_ptr<FishInfo> fishInfo;

  protected:
    void Take(std::shared_ptr<FishInfo> info, std::string_view path, std::string_view prefab, float scale);
};
