// One row of the HUD's timer column: the icon and the time left of a running bonus.
#pragma once

#include "game/ui/FlyRewardType.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine
namespace engine::ui {
class Image;
class Label;
} // namespace engine::ui

/// While auto-collect, the speed boost or double income runs, its row in the timer column shows the time
/// left as minutes and seconds. Rows are the children "AutoCollect", "Boost" and "DoubleIncome" of the
/// column, with the icon at "Bg/Icon" and the time at "Bg/Text".
class TimeProgressView {
  public:
    TimeProgressView(engine::GameObject* row, FlyRewardType type);

    engine::GameObject* ItemGO = nullptr;
    FlyRewardType FLyType = FlyRewardType::Coin;
    bool IsShow = false;
    engine::ui::Image* imgIcon = nullptr;
    engine::ui::Label* txtTime = nullptr;

    /// The whole seconds left of the row's bonus (0 for a coin row).
    int SecondsLeft() const;
    void Refresh();
    void Show(bool show);
};
