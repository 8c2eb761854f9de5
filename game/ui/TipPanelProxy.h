// The HUD's column of tip buttons: gifts and hints that pop up at the left of the screen.
#pragma once

#include <memory>
#include <vector>

#include "game/frame/BroadcastCallBack.h"

class GridLayout;
class TipBtnView;
namespace engine {
class GameObject;
}
namespace engine::ui {
class RectTransform;
}

/// Tip buttons pop up in a column at the left of the HUD when the tips system sends `ShowTip`; a new world
/// hides them all (without handing their tips back). Buttons are copies of the hidden template row "tip",
/// kept and reused ("tip1", "tip2", ...); the column is as tall as its shown buttons. What a button shows and
/// does belongs to the tip it carries (TipBtnView).
class TipPanelProxy {
  public:
    explicit TipPanelProxy(engine::GameObject* panel);
    ~TipPanelProxy();
    TipPanelProxy(const TipPanelProxy&) = delete;
    TipPanelProxy& operator=(const TipPanelProxy&) = delete;

    engine::GameObject* ItemGO = nullptr;
    engine::ui::RectTransform* rectTr = nullptr;
    GridLayout* gridLayout = nullptr;
    engine::GameObject* prefabView = nullptr;          ///< the hidden template row
    std::vector<std::unique_ptr<TipBtnView>> viewList; ///< every button made so far
    int activeCount = -1;

    void SetData();
    void ClearData();
    /// Shows a row for the tip in the first argument.
    void ShowTip(const SendArgs& objs);
    void HiddenAll(const SendArgs& obj);
    /// A free button (a hidden one, or a new copy of the template), not yet shown.
    TipBtnView* GetTipView();
    void RefreshHeight();
    int ShownCount() const;

  private:
    bool m_newWorldSubscribed = false;
};
