/*
 * Shows a random gift and pays it through one of two buttons. OpenWindow draws the reward and
 * numbers the opening; the collect button pays that amount and a watched video pays it times
 * adMul, both through CollectReward. The opening's number travels with the payment, so a payment
 * is matched to its own gift even if the window has closed or shows another one by then.
 */
#include "game/progression/tips/TipGiftWindow.h"

#include <any>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "game/economy/CurrencyMgr.h"
#include "game/frame/RefTipGift.h"
#include "game/frame/Send.h"
#include "game/progression/tips/TipGiftInfo.h"
#include "game/services/AdManager.h"
#include "game/services/MyAdManager.h"

void TipGiftWindow::InitCtrl() {
    TipInfoWindow<TipGiftWindow>::InitCtrl();
    engine::GameObject* root = &gameObject();
    imgRewardIcon = Util::GetChildControl<engine::ui::Image>(root, "Root/BG/imgRewardIcon");
    imgCountIcon = Util::GetChildControl<engine::ui::Image>(root, "Root/BG/txtCount/Iamge");
    txtDesc = Util::GetChildControl<engine::ui::Label>(root, "Root/BG/txtDesc");
    txtRewardCount = Util::GetChildControl<engine::ui::Label>(root, "Root/BG/txtCount");
    btnAD = Util::GetChildControl<engine::ui::Button>(root, "Root/BG/btnAD");
    imgAD = Util::GetChildControl<engine::ui::Image>(root, "Root/BG/btnAD/layout/Image");
    txtAdMul = Util::GetChildControl<engine::ui::Label>(root, "Root/BG/btnAD/layout/Text");
    txtADReward = Util::GetChildControl<engine::ui::Label>(root, "Root/BG/btnAD/txtCount");
    if (txtAdMul != nullptr) {
        char buf[16] = "x";
        // The buffer already holds the "x" and the number goes after it. The conversion writes no
        // terminator, so the string is built from the range up to its end: 10 becomes "x10", and a
        // failed conversion leaves just "x".
        const auto [end, ec] = std::to_chars(buf + 1, buf + sizeof buf, adMul, std::chars_format::general);
        txtAdMul->SetText(std::string(buf, ec == std::errc() ? end : buf + 1));
    }
    if (btnOK != nullptr) Util::SetExpandActive(&btnOK->gameObject(), false);
}

void TipGiftWindow::OpenWindow(TipInfo* tip) {
    tipInfo = tip;
    // The cast gives null both for a null tip and for a tip of another kind.
    tipGiftInfo = dynamic_cast<TipGiftInfo*>(tip);
    if (tipGiftInfo == nullptr) {
        engine::LogError("tipGiftInfo cant be null");
        tipInfo = nullptr;
        return;
    }
    // GetRewardCount is random, so it is asked once per opening. The labels and both payments use
    // this stored value and therefore agree.
    reward = tipGiftInfo->GetRewardCount();
    ++openCount;
    WindowMgr::Instance().OpenWindow<TipGiftWindow>();
}

void TipGiftWindow::OnPreOpen() {
    TipInfoWindow<TipGiftWindow>::OnPreOpen();
    // Every opening shows the video offer alone for its first two seconds.
    if (btnOK != nullptr) Util::SetExpandActive(&btnOK->gameObject(), false);
    // A delay left from an earlier opening would show the collect button too soon in this one.
    coDelay.Kill();
    coDelay = engine::TweenManager::Get().Delay(kOkDelay).SetUnscaled().OnComplete([this] {
        if (btnOK != nullptr && hasOpen) Util::SetExpandActive(&btnOK->gameObject(), true);
    });
}

void TipGiftWindow::InitMsg() {
    TipInfoWindow<TipGiftWindow>::InitMsg();
    Listen(btnAD, [this] { OnADClick(); });
}

void TipGiftWindow::OnPreClose() {
    coDelay.Kill();
    TipInfoWindow<TipGiftWindow>::OnPreClose();
    // The opening numbers are kept, because a video that is still playing settles its payment
    // against them after the close.
    tipGiftInfo = nullptr;
}

void TipGiftWindow::Refresh() {
    Util::SetText(txtTitle, "RANDOM GIFT");
    if (tipGiftInfo == nullptr) return;
    Util::SetSprite(imgIcon, tipGiftInfo->GetIconStr(true, 0), "UI");
    if (tipGiftInfo->refTipGift != nullptr) Util::SetText(txtDesc, tipGiftInfo->refTipGift->Desc);
    Util::SetText(txtRewardCount, reward);
    Util::SetText(txtADReward, reward * adMul);
}

void TipGiftWindow::OnOKClick() {
    CollectReward(openCount, reward, 1.0f);
}

void TipGiftWindow::OnADClick() {
    if (!hasOpen || paidOpen == openCount || AdManager::Instance().IsPlayingAD) return;
    // Number and amount are copied for the callback, since another OpenWindow may overwrite both
    // members before the video ends.
    const int open = openCount;
    const double coins = reward;
    MyAdManager::Instance().ShowRewardAD(AdType::TipGift,
                                         [this, open, coins] { CollectReward(open, coins, adMul); });
}

// With 500 coins drawn, the collect button pays 500 and the video 5000 at an adMul of 10. The
// opening is marked as paid before anything is sent or closed, so a repeated call for it returns
// at the first line.
void TipGiftWindow::CollectReward(int open, double coins, float mul) {
    if (open == paidOpen) return;
    paidOpen = open;
    const engine::Vec3 at =
        btnAD != nullptr ? btnAD->gameObject().transform().Position() : engine::Vec3(0.0f);
    Send::SendMsg(SendType::ShowFlyCoin, {std::any(CurrencyType::Cash), std::any(at), std::any(10)});
    CurrencyMgr::Instance().AddCoin(coins * mul);
    // If the video of opening 3 ends while opening 4 is on screen, its coins are paid but the
    // newer window stays open.
    if (open == openCount && hasOpen) CloseWindow();
}
