/*
 * Builds the two upgrade panels and passes the game's messages on to them. InitCtrl has to run
 * before the other steps, because they use both panel proxies without a null check. OnPreOpen then
 * shows the chosen tab, fills both lists and writes the label, so the hidden tab is ready when the
 * player switches. InitMsg and ClearMsg mirror each other: a message added to one needs its
 * counterpart in the other.
 */
#include "game/progression/upgrades/UpgradeWindow.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/frame/Send.h"
#include "game/scene/Util.h"
#include "game/services/RewardPlusBtnProxy.h"

void UpgradeWindow::InitCtrl() {
    engine::GameObject* root = &gameObject();
    btnClose = Util::GetChildControl<engine::ui::Button>(root, "Root/BG/btnClose");
    txtPlus = Util::GetChildControl<engine::ui::Label>(root, "Root/BG/txtPlus");
    // Each proxy gets its own type, its tab button and this window.
    common = std::make_unique<UpgradePanelProxy>(Util::GetChild(root, "Root/BG/Common"), UpgradeType::Common,
                                                 Util::GetChildControl<engine::ui::Button>(root, "Root/BG/btnCommon"),
                                                 *this);
    epic = std::make_unique<UpgradePanelProxy>(Util::GetChild(root, "Root/BG/Epic"), UpgradeType::Epic,
                                               Util::GetChildControl<engine::ui::Button>(root, "Root/BG/btnEpic"),
                                               *this);
}

void UpgradeWindow::OnPreOpen() {
    ShowPanels();
    common->SetData();
    epic->SetData();
    RefreshPlus();
}

void UpgradeWindow::InitMsg() {
    Listen(btnClose, [this] { CloseWindow(); });
    Send::RegisterMsg(SendType::GoldChange, this, &UpgradeWindow::OnGold);
    Send::RegisterMsg(SendType::DiamondChange, this, &UpgradeWindow::OnDiamond);
    Send::RegisterMsg(SendType::ResearchRefresh, this, &UpgradeWindow::OnResearch);
    // Both messages lead to RefreshPlus: one reports a change in the count, the other keeps the
    // label current as time passes.
    Send::RegisterMsg(SendType::RewadPlusCountChange, this, &UpgradeWindow::RefreshPlus);
    Send::RegisterMsg(SendType::RefreshSecondTime, this, &UpgradeWindow::RefreshPlus);
}

void UpgradeWindow::ClearMsg() {
    ClearButtons();
    Send::UnregisterMsg(SendType::GoldChange, this, &UpgradeWindow::OnGold);
    Send::UnregisterMsg(SendType::DiamondChange, this, &UpgradeWindow::OnDiamond);
    Send::UnregisterMsg(SendType::ResearchRefresh, this, &UpgradeWindow::OnResearch);
    Send::UnregisterMsg(SendType::RewadPlusCountChange, this, &UpgradeWindow::RefreshPlus);
    Send::UnregisterMsg(SendType::RefreshSecondTime, this, &UpgradeWindow::RefreshPlus);
}

void UpgradeWindow::OnPreClose() {
    common->ClearTab();
    epic->ClearTab();
}

void UpgradeWindow::ChangeUpgradeType(UpgradeType type) {
    // Tapping the tab already chosen changes nothing, so the panels are not shown again.
    if (type == upgradeType) return;
    upgradeType = type;
    ShowPanels();
}

void UpgradeWindow::ShowPanels() {
    // Both panels are told the chosen type, the one losing the tab as well as the one gaining it.
    common->Show(upgradeType);
    epic->Show(upgradeType);
}

void UpgradeWindow::RefreshPlus() {
    if (txtPlus == nullptr) return;
    txtPlus->SetText(RewardPlusBtnProxy::FreeAdsText(AdType::FreeUpgrade));
}

void UpgradeWindow::OnGold() { common->RefreshList(); }
void UpgradeWindow::OnDiamond() { epic->RefreshList(); }
void UpgradeWindow::OnResearch() {
    common->RefreshList();
    epic->RefreshList();
}
