// One button of the HUD's tip column: a gift or a hint waiting to be tapped.
#pragma once

class TipInfo;
class TipPanelProxy;
namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
} // namespace engine::ui

/// A tip button shows the icon of the tip it carries and opens the tip's window when tapped: a hint opens
/// the hint window (and counts as opened), a coin gift the gift window, a treasure the golden-ship window.
/// The button then hides; the tip comes back to its group when that window closes.
///
/// Children of the row: "BtnTip" (the button) and "BtnTip/Image" (the icon).
class TipBtnView {
  public:
    TipBtnView(TipPanelProxy* panel, engine::GameObject* row);
    ~TipBtnView();
    TipBtnView(const TipBtnView&) = delete;
    TipBtnView& operator=(const TipBtnView&) = delete;

    engine::GameObject* go = nullptr;
    TipInfo* tipInfo = nullptr;
    bool isShow = false;
    engine::ui::Button* btnTip = nullptr;
    engine::ui::Image* imgIcon = nullptr;
    int factoryID = 0;
    TipPanelProxy* tipPanel = nullptr;

    void Show(TipInfo* tip);
    void OnClick();
    void Hiddden();
};
