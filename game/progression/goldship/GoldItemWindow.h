// The treasure window: the golden ship's reward, launched with one button.
#pragma once

#include "game/ui/BaseWindowWrapper.h"

class TipGiftInfo;
namespace engine::ui {
class Button;
class Image;
class Label;
} // namespace engine::ui

/// Opened by a treasure tip of the column: how much the golden ship will pay. The launch button closes the
/// window, sends the ship off on the current factory and asks for an interstitial. Closing it any other way
/// launches nothing; either way the tip goes back to its group.
///
/// Children: "Root/btnOK" (launch), "Root/btnClose", "Root/title/txtTitle", "Root/txtTip", "Root/txtCount",
/// "Root/iconGold".
class GoldItemWindow : public BaseWindowWrapper<GoldItemWindow> {
  public:
    GoldItemWindow() = default;
    GoldItemWindow(const GoldItemWindow& other) : BaseWindowWrapper<GoldItemWindow>(other) {}

    TipGiftInfo* tipGiftInfo = nullptr;
    int factoryID = 0;
    double reward = 0.0;
    engine::ui::Button* btnOK = nullptr;
    engine::ui::Button* btnClose = nullptr;
    engine::ui::Label* txtTitle = nullptr;
    engine::ui::Label* txtTip = nullptr;
    engine::ui::Label* txtCount = nullptr;
    engine::ui::Image* iconGold = nullptr;

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnPreClose() override;

    /// Draws the treasure and opens the window; a missing tip opens nothing.
    void OpenWindow(TipGiftInfo* tip, int _factoryID);
    void OnOKClick();
};
