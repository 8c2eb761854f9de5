// The HUD's entry buttons into the other systems, shown only for the systems the game has.
#pragma once

#include <string_view>

namespace engine::ui {
class Button;
}

/// An entry button of the HUD (shop, missions, research, achievements, spin, managers...) opens the
/// window of another system. A system that is not in the game has no window: its button stays hidden,
/// and it appears by itself once the window's class and its resource "ui/Win_" + name are there.
class HudEntry {
  public:
    HudEntry() = delete;
    /// Whether the window class is known and its resource exists.
    static bool Exists(std::string_view windowName);
    /// Shows the button (its object) when `visible` and the window exists; hides it otherwise.
    static void Show(engine::ui::Button* button, std::string_view windowName, bool visible = true);
};
