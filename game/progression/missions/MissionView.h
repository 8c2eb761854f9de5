// One row of the missions window: a slot's description, progress bar, reward and collect button.
#pragma once

#include <functional>

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Label;
} // namespace ui
} // namespace engine

class MissionInfo;

/// Shows one mission slot. A row whose mission was just collected slides its background out to the right;
/// the mission that refills the slot slides in from the left.
///
/// Children: "BG" (the sliding background), "BG/Text", "BG/fillBg/fill", "BG/btnCollect" with its reward
/// "BG/btnCollect/txtCount" and the cover "BG/btnCollect/btnCollectUnactive" shown while not collectable.
class MissionView {
  public:
    static constexpr float offsetBgX = 750.0f;
    static constexpr float kSlideSeconds = 0.5f;

    explicit MissionView(engine::GameObject* row);

    engine::GameObject* go = nullptr;
    engine::GameObject* bg = nullptr;
    engine::ui::Label* txtDesc = nullptr;
    engine::ui::Image* fill = nullptr;
    engine::ui::Label* txtFill = nullptr;  ///< the count over the bar, "1/2"
    engine::ui::Label* txtCount = nullptr;
    engine::ui::Button* btnCollect = nullptr;
    engine::GameObject* btnCollectUnactive = nullptr;
    MissionInfo* info = nullptr;

    /// Shows `mission`; `slideIn` when the row was just emptied by a collection.
    void SetMission(MissionInfo* mission, bool slideIn);
    void Refresh();
    /// Collects the mission when it is complete, the diamonds flying to the counter.
    void OnCollectClick();
    /// Moves the background out; `done` runs when it has arrived.
    void SlideOut(std::function<void()> done);
    void Hide();

  private:
    void SetBgX(float x);
    void Slide(float from, float to, std::function<void()> done);
};
