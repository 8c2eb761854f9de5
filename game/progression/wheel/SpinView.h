// One segment on the wheel window: its prize icon and amount, turned to its place on the wheel.
#pragma once

namespace engine {
class GameObject;
namespace ui {
class Image;
class Label;
} // namespace ui
} // namespace engine

class SpinInfo;

/// A segment of the wheel as the player sees it: a slice of the wheel object turned to `angle`, with the
/// prize's icon ("Image") and amount ("Text"). An item prize keeps the icon and text of its layout.
class SpinView {
  public:
    explicit SpinView(engine::GameObject* go);

    engine::GameObject* ItemGO = nullptr;
    engine::ui::Image* imgIcon = nullptr;
    engine::ui::Label* txtCount = nullptr;
    const SpinInfo* spinInfo = nullptr;
    float angle = 0.0f; ///< degrees about the wheel's axis

    void SetData(const SpinInfo* info, float angle);
    void Clear();
};
