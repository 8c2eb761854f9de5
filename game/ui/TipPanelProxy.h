// The HUD's column of tip buttons: gifts and hints that pop up at the left of the screen.
#pragma once

#include <vector>

#include "game/frame/BroadcastCallBack.h"

class GridLayout;
namespace engine {
class GameObject;
}
namespace engine::ui {
class RectTransform;
}

/// Tip buttons pop up in a column at the left of the HUD when the tips system sends `ShowTip`; a new world
/// hides them all. Buttons are copies of the hidden template row "tip", kept and reused; the column is as
/// tall as its shown buttons. What a button shows and does belongs to the tip it carries.
class TipPanelProxy {
  public:
    explicit TipPanelProxy(engine::GameObject* panel);
    ~TipPanelProxy();
    TipPanelProxy(const TipPanelProxy&) = delete;
    TipPanelProxy& operator=(const TipPanelProxy&) = delete;

    engine::GameObject* ItemGO = nullptr;
    engine::ui::RectTransform* rectTr = nullptr;
    GridLayout* gridLayout = nullptr;
    engine::GameObject* prefabView = nullptr;  ///< the hidden template row
    std::vector<engine::GameObject*> viewList; ///< every row made so far; a shown row is active
    int activeCount = -1;

    void SetData();
    void ClearData();
    /// Shows a row for the tip in the first argument.
    void ShowTip(const SendArgs& objs);
    void HiddenAll(const SendArgs& obj);
    /// A free row (a hidden one, or a new copy of the template), not yet shown.
    engine::GameObject* GetTipView();
    void RefreshHeight();
    int ShownCount() const;

  private:
    bool m_newWorldSubscribed = false;
};
