// The HUD's managers button, which opens the CEO window.
#pragma once

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class RectTransform;
} // namespace engine::ui
class GridLayout;

/// The small panel in the HUD's left column with the button of the CEO managers. It shows while the top
/// panel is open and the managers' window is in the game.
class CEOPanelProxy {
  public:
    explicit CEOPanelProxy(engine::GameObject* panel);

    static constexpr const char* kWindow = "CEOWindow";

    engine::GameObject* ItemGO = nullptr;
    engine::ui::RectTransform* rectTr = nullptr;
    engine::ui::Button* btnCEO = nullptr;
    GridLayout* gridLayout = nullptr;

    void SetData();
    void ClearData();
    void OnBtnCEOClick();

  private:
    int m_listener = -1;
};
