// The CEO window: every manager of the table with its level and skills, and the hire button.
#pragma once

#include <memory>
#include <vector>

#include "game/progression/ceo/CEOView.h"
#include "game/ui/BaseWindowWrapper.h"

namespace engine::ui {
class Button;
class Label;
} // namespace engine::ui
class BtnColorProxy;

/// Opened from the managers button of the HUD. One row per CEO in table order, cloned from the hidden
/// template. The hire panel shows while someone is still to be hired: its price (or "Free" for the first
/// hire) and its button, greyed while the diamonds are short. Levels and diamonds redraw the rows while the
/// window is open; the label under the list counts the manager videos left today.
///
/// Children: "Root/btnClose", "Root/BG/hire" with "btnHire" and "btnHire/txtCount", "Root/BG/txtPlus" and
/// the row template "Root/BG/CEOBG/CEOS/CEO".
class CEOWindow : public BaseWindowWrapper<CEOWindow> {
  public:
    CEOWindow() = default;
    CEOWindow(const CEOWindow& other) : BaseWindowWrapper<CEOWindow>(other) {}

    engine::ui::Button* btnClose = nullptr;
    engine::GameObject* hire = nullptr;
    engine::ui::Button* btnHire = nullptr;
    engine::ui::Label* txtHireCount = nullptr;
    BtnColorProxy* hireColor = nullptr;
    engine::ui::Label* txtPlus = nullptr;
    engine::GameObject* ceoTemplate = nullptr;
    std::vector<std::unique_ptr<CEOView>> views;

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    void RefreshList();
    void RefreshPlus();
    void OnHireClick();
};
