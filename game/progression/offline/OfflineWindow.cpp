/*
 * Turns seconds of absence into a coin offer and pays it at one, two or three times its value.
 * OpenWindow prices the offer and fills the labels before showing the window; the button handlers
 * then choose the multiple and close. All payouts go through Collect, whose collected flag lets an
 * opening pay once, however many ways of closing it meet. Collect also tells OfflineMgr that
 * nothing is pending any more.
 */
#include "game/progression/offline/OfflineWindow.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryMgr.h"
#include "game/frame/RefLanguage.h"
#include "game/frame/Send.h"
#include "game/frame/ToolMgr.h"
#include "game/progression/offline/OfflineMgr.h"
#include "game/scene/Util.h"
#include "game/services/MyAdManager.h"
#include "game/ui/MsgTipWindow.h"

// The controls are found by their path in the layout, so a node renamed or moved there has to be
// changed here as well.
void OfflineWindow::InitCtrl() {
    engine::GameObject* root = &gameObject();
    btnClose = Util::GetChildControl<engine::ui::Button>(root, "Root/BG/btnClose");
    txtCount = Util::GetChildControl<engine::ui::Label>(root, "Root/BG/missionsBg/txtCount");
    btnAD = Util::GetChildControl<engine::ui::Button>(root, "Root/BG/btnAD");
    btnDiamond = Util::GetChildControl<engine::ui::Button>(root, "Root/BG/btnDiamond");
    txtPrice = Util::GetChildControl<engine::ui::Label>(root, "Root/BG/btnDiamond/txtCount");
    txtTime = Util::GetChildControl<engine::ui::Label>(root, "Root/BG/missionsBg/txtTime");
}

std::string OfflineWindow::DurationText(std::int64_t seconds) {
    // 7500 seconds are 125 whole minutes, shown as 2 hours and "05" minutes. Leftover seconds are
    // dropped, and a negative time shows as zero.
    const std::int64_t minutes = seconds > 0 ? seconds / 60 : 0;
    char mins[8];
    std::snprintf(mins, sizeof mins, "%02d", static_cast<int>(minutes % 60));
    return RefLanguage::GetValueParam("{0}h {1}min", {std::to_string(minutes / 60), mins});
}

void OfflineWindow::OpenWindow(std::int64_t offTime) {
    // The income is the rate at the moment of opening, not the one during the absence. At 4 coins
    // per second, 300 seconds offer 1200.
    const double offer = FactoryMgr::Instance().FactorysPerSecondIncome * static_cast<double>(offTime);
    // Leaves before any field changes, so an offer that is still open keeps its reward.
    if (offer <= 0.0) return;
    // A second absence while the window is still up adds to the offer instead of replacing it unpaid.
    if (hasOpen && !collected) {
        reward += offer;
    } else {
        reward = offer;
    }
    // Cleared only after the test above has used the old value to tell an open offer from a
    // finished one.
    collected = false;
    if (txtCount != nullptr) txtCount->SetText(ToolMgr::ACNum(reward, false, 3));
    if (txtPrice != nullptr) txtPrice->SetText(std::to_string(diamondCost));
    Util::ShowCanAct(btnDiamond, CurrencyMgr::Instance().Diamond() >= diamondCost);
    if (txtTime != nullptr) {
        const auto& offline = OfflineMgr::Instance();
        // Opened by hand (the console) there is no settled absence longer than the one offered.
        const std::int64_t away = std::max(offline.LastAwayTime(), offTime);
        Util::SetTextFormat(txtTime, "Away for {0}, paid for {1} (at most {2})",
                            {DurationText(away), DurationText(offTime), DurationText(offline.MaxOffTime())});
    }
    WindowMgr::Instance().OpenWindow<OfflineWindow>();
}

void OfflineWindow::InitMsg() {
    Listen(btnClose, [this] { OnCloseClick(); });
    Listen(btnAD, [this] { OnADClick(); });
    Listen(btnDiamond, [this] { OnDiamondClick(); });
}

void OfflineWindow::ClearMsg() {
    ClearButtons();
}

void OfflineWindow::OnPreClose() {
    // Closed by something other than its buttons (a change of game state): the plain amount is still owed.
    if (!collected) Collect(1);
}

void OfflineWindow::OnCloseClick() {
    Collect(1);
    CloseWindow();
}

void OfflineWindow::OnADClick() {
    MyAdManager::Instance().ShowRewardAD(AdType::Offline, [this] {
        // The video may end after the window has already paid and closed; it pays only an open offer.
        if (!hasOpen || collected) return;
        Collect(2);
        CloseWindow();
    });
}

void OfflineWindow::OnDiamondClick() {
    // The balance is checked again at the click, because it may have changed since OpenWindow set
    // the look of the button.
    if (CurrencyMgr::Instance().Diamond() < diamondCost) {
        if (MsgTipWindow* tip = MsgTipWindow::Instance()) tip->ShowTip("Not much diamonds");
        return;
    }
    CurrencyMgr::Instance().AddDiamond(-diamondCost);
    Collect(3);
    CloseWindow();
}

void OfflineWindow::Collect(int k) {
    if (collected) return;
    // Set before the coins are added and the messages go out, so a second call finds the offer
    // paid. With a reward of 1200, k = 3 pays 3600.
    collected = true;
    CurrencyMgr::Instance().AddCoin(reward * k);
    // Clears the saved seconds too; otherwise the next start would offer the paid time again.
    OfflineMgr::Instance().OfferTaken();
    Send::SendMsg(SendType::ShowFlyCoin, {std::any(CurrencyType::Cash),
                                          std::any(gameObject().transform().Position()), std::any(20)});
}
