/*
 * Shows the treasure a tip offers and launches the golden ship when it is accepted. OpenWindow
 * stores the tip, factory and sum before the window opens because OnPreOpen reads them, and
 * OnPreClose hands the tip back whether or not a ship is launched.
 */
#include "game/progression/goldship/GoldItemWindow.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/frame/ToolMgr.h"
#include "game/progression/goldship/GoldShipMgr.h"
#include "game/progression/tips/TipGiftInfo.h"
#include "game/scene/Util.h"
#include "game/services/MyAdManager.h"

void GoldItemWindow::InitCtrl() {
    engine::GameObject* root = &gameObject();
    btnOK = Util::GetChildControl<engine::ui::Button>(root, "Root/btnOK");
    btnClose = Util::GetChildControl<engine::ui::Button>(root, "Root/btnClose");
    txtTitle = Util::GetChildControl<engine::ui::Label>(root, "Root/title/txtTitle");
    txtTip = Util::GetChildControl<engine::ui::Label>(root, "Root/txtTip");
    txtCount = Util::GetChildControl<engine::ui::Label>(root, "Root/txtCount");
    iconGold = Util::GetChildControl<engine::ui::Image>(root, "Root/iconGold");
}

void GoldItemWindow::OpenWindow(TipGiftInfo* tip, int _factoryID) {
    if (tip == nullptr) {
        engine::LogError("tipGiftInfo cant be null");
        return;
    }
    tipGiftInfo = tip;
    factoryID = _factoryID;
    // Asked for once, so the sum shown and the sum launched are the same number.
    reward = tip->GetRewardCount();
    WindowMgr::Instance().OpenWindow<GoldItemWindow>();
}

void GoldItemWindow::OnPreOpen() {
    if (TipGiftInfo::IsFarmFactory(factoryID)) Util::SetText(txtTitle, "TREASURE CHEST!");
    if (tipGiftInfo != nullptr) Util::SetSprite(iconGold, tipGiftInfo->GetIconStr(false, factoryID), "UI");
    if (txtCount != nullptr) txtCount->SetText(ToolMgr::ACNum(reward, false, 3));
}

void GoldItemWindow::InitMsg() {
    Listen(btnOK, [this] { OnOKClick(); });
    Listen(btnClose, [this] { CloseWindow(); });
}

void GoldItemWindow::ClearMsg() {
    ClearButtons();
}

void GoldItemWindow::OnPreClose() {
    BaseWindow::OnPreClose();
    if (tipGiftInfo != nullptr) tipGiftInfo->Recycle();
    // Cleared so that another close cannot recycle the same tip again.
    tipGiftInfo = nullptr;
}

void GoldItemWindow::OnOKClick() {
    if (!hasOpen) return;
    const double treasure = reward;
    CloseWindow();
    // The ship sails on the factory current at this moment, not on factoryID. GoldShipMgr reports
    // a refusal itself, so the result goes unused and the interstitial is asked for either way.
    GoldShipMgr::Instance().AddGoldShipAtCurWorld(treasure);
    MyAdManager::Instance().ShowInterstitialAD();
}
