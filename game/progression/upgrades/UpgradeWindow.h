// The research window: two tabs of upgrades, common ones for coins and epic ones for diamonds.
#pragma once

#include <memory>

#include "game/progression/upgrades/UpgradePanelProxy.h"
#include "game/ui/BaseWindowWrapper.h"

namespace engine::ui {
class Button;
class Label;
} // namespace engine::ui

/// Opened from the research button of the bottom bar. One tab is visible at a time and stays chosen across
/// openings. While open, coin changes redraw the common list, diamond changes the epic list, a bought level
/// both; the label under the tabs counts the free levels by video left today.
///
/// Children: "Root/BG/btnClose", "Root/BG/Common" with its tab "Root/BG/btnCommon", "Root/BG/Epic" with
/// its tab "Root/BG/btnEpic", "Root/BG/txtPlus"; each panel holds the list "panel" and its hidden row
/// template "panel/upgrades/upgrade".
class UpgradeWindow : public BaseWindowWrapper<UpgradeWindow> {
  public:
    UpgradeWindow() = default;
    UpgradeWindow(const UpgradeWindow& other) : BaseWindowWrapper<UpgradeWindow>(other) {}

    engine::ui::Button* btnClose = nullptr;
    engine::ui::Label* txtPlus = nullptr;
    std::unique_ptr<UpgradePanelProxy> common;
    std::unique_ptr<UpgradePanelProxy> epic;
    UpgradeType upgradeType = UpgradeType::Common;

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnPreClose() override;

    void ChangeUpgradeType(UpgradeType type);
    void RefreshPlus();

  private:
    void ShowPanels();
    void OnGold();
    void OnDiamond();
    void OnResearch();
};
