/*
 * Fills a window with one offer, asks for a rewarded video and pays the reward when the video
 * reports success. OpenWindow stores the kind and amount under a new offer number and sets up the
 * texts and buttons before the window opens; OnAdClick passes that number along with the video
 * request, and Grant compares it with paidOffer to pay and with offerId to decide on closing.
 * Coins are added to the balance here, while the timed bonuses are only announced by message for
 * other code to start.
 */
#include "game/ui/FlyRewardWindow.h"

#include <any>
#include <charconv>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryMgr.h"
#include "game/economy/IncomeMgr.h"
#include "game/frame/Send.h"
#include "game/scene/Util.h"
#include "game/services/AdManager.h"
#include "game/services/MyAdManager.h"

namespace {

struct OfferLook {
    AdType ad;
    const char* title;
    const char* icon;
};

// Gives the ad placement, title and icon of a kind; a value outside the enumerators gets the coin
// offer.
OfferLook LookOf(FlyRewardType type) {
    switch (type) {
    case FlyRewardType::Coin:
        return {AdType::fly_coin, "Free Cash", "coin_34"};
    case FlyRewardType::AutoCollect:
        return {AdType::fly_collect, "Auto Collect", "Bonus_5B"};
    case FlyRewardType::Boost:
        return {AdType::fly_boost, "Speed Up", "energy"};
    case FlyRewardType::DoubleIncome:
        return {AdType::fly_DoubleIncome, "Double Income", "energy"};
    }
    return {AdType::fly_coin, "Free Cash", "coin_34"};
}

void ShowButton(engine::ui::Button* button, bool on) {
    if (button != nullptr) Util::SetExpandActive(&button->gameObject(), on);
}

} // namespace

// Writes the shortest decimal form, so 300 seconds give "5" and 330 give "5.5"; a failed
// conversion gives "0".
std::string FlyRewardWindow::Minutes(float seconds) {
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, seconds / 60.0f, std::chars_format::general);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

void FlyRewardWindow::InitCtrl() {
    engine::GameObject* root = &gameObject();
    bg = Util::GetChild(root, "Root/BG");
    btnClose = Util::GetChildControl<engine::ui::Button>(root, "Root/BG/btnClose");
    txtTitle = Util::GetChildControl<engine::ui::Label>(root, "Root/BG/title");
    imgIcon = Util::GetChildControl<engine::ui::Image>(root, "Root/BG/BG/imgIcon");
    txtDesc = Util::GetChildControl<engine::ui::Label>(root, "Root/BG/Text (1)");
    txtReward = Util::GetChildControl<engine::ui::Label>(root, "Root/BG/BG/txtCount");
    btnCollect = Util::GetChildControl<engine::ui::Button>(root, "Root/BG/btnCollect");
    btnBoost = Util::GetChildControl<engine::ui::Button>(root, "Root/BG/btnBoost");
    btnAutoCollect = Util::GetChildControl<engine::ui::Button>(root, "Root/BG/btnAutoCollect");
    btnDoubleIncome = Util::GetChildControl<engine::ui::Button>(root, "Root/BG/btnDoubleIncome");
    COntinueTimeAtBtn = Util::GetChildControl<engine::ui::Label>(root, "Root/BG/btnDoubleIncome/txtcontinue");
}

void FlyRewardWindow::OpenWindow(FlyRewardType _type, double _reward) {
    curRewardType = _type;
    reward = _reward;
    // A new number marks this offer as unpaid. The first offer gets 1, because paidOffer begins at
    // 0 and must not match it.
    ++offerId;
    const OfferLook look = LookOf(_type);
    adType = look.ad;
    const bool coins = _type == FlyRewardType::Coin;
    // Only coins have an amount to show, so the count and the description take turns.
    if (txtReward != nullptr) Util::SetExpandActive(&txtReward->gameObject(), coins);
    if (txtDesc != nullptr) Util::SetExpandActive(&txtDesc->gameObject(), !coins);
    Util::SetText(txtTitle, look.title);
    Util::SetSprite(imgIcon, look.icon, "UI");
    switch (_type) {
    case FlyRewardType::Coin:
        Util::SetText(txtReward, reward);
        break;
    case FlyRewardType::AutoCollect:
        Util::SetTextFormat(txtDesc, "AUTO COLLECT IN ALL FACTORIES FOR {0} MIN!",
                            {Minutes(static_cast<float>(FactoryMgr::Instance().GetMaxCollectTime()))});
        break;
    case FlyRewardType::Boost:
        Util::SetText(txtDesc, "SPEED UP YOUR CANALS FOR 5 MIN!");
        break;
    case FlyRewardType::DoubleIncome: {
        // One text serves both labels, so the description and the button agree.
        const std::string minutes = Minutes(IncomeMgr::Instance().CalAllTimey());
        Util::SetTextFormat(txtDesc, "DOUBLE YOUR INCOME FOR {0} MIN!", {minutes});
        Util::SetTextFormat(COntinueTimeAtBtn, "{0}m", {minutes});
        break;
    }
    }
    ShowButton(btnCollect, coins);
    ShowButton(btnAutoCollect, _type == FlyRewardType::AutoCollect);
    ShowButton(btnBoost, _type == FlyRewardType::Boost);
    ShowButton(btnDoubleIncome, _type == FlyRewardType::DoubleIncome);
    WindowMgr::Instance().OpenWindow<FlyRewardWindow>();
}

void FlyRewardWindow::OnPreOpen() {
    if (bg == nullptr) return;
    // A pop still running from the last opening would drive the same scale, so it is killed before
    // the panel shrinks to 0 and grows to 1 again.
    popTween.Kill();
    bg->transform().SetLocalScale(engine::Vec3(0.0f));
    popTween = engine::TweenManager::Get().Scale(bg->transform(), 1.0f, kPopTime).SetUnscaled().LinkTo(*bg);
}

void FlyRewardWindow::InitMsg() {
    Listen(btnClose, [this] { OnCloseClick(); });
    // One handler serves all four buttons because OpenWindow has already stored the kind, amount
    // and placement.
    for (engine::ui::Button* button : {btnCollect, btnBoost, btnAutoCollect, btnDoubleIncome})
        Listen(button, [this] { OnAdClick(); });
}

void FlyRewardWindow::ClearMsg() {
    ClearButtons();
}

void FlyRewardWindow::OnAdClick() {
    // One video at a time, and none for an offer already paid.
    if (!hasOpen || paidOffer == offerId || AdManager::Instance().IsPlayingAD) return;
    // The video pays the offer it was asked for, even when it ends after the window has gone.
    const int offer = offerId;
    const FlyRewardType type = curRewardType;
    const double coins = reward;
    MyAdManager::Instance().ShowRewardAD(adType, [this, offer, type, coins] { Grant(offer, type, coins); });
}

void FlyRewardWindow::SuccessAD() {
    Grant(offerId, curRewardType, reward);
}

void FlyRewardWindow::Grant(int offer, FlyRewardType type, double coins) {
    if (offer == paidOffer) return;
    // Marked before paying, so a second call for this offer stops at the check above.
    paidOffer = offer;
    switch (type) {
    case FlyRewardType::Coin: {
        CurrencyMgr::Instance().AddCoin(coins);
        const engine::Vec3 at =
            btnCollect != nullptr ? btnCollect->gameObject().transform().Position() : engine::Vec3(0.0f);
        // The receiver must cast each std::any to exactly CurrencyType, Vec3 and int, in this
        // order.
        Send::SendMsg(SendType::ShowFlyCoin, {std::any(CurrencyType::Cash), std::any(at), std::any(30)});
        break;
    }
    case FlyRewardType::AutoCollect:
        Send::SendMsg(SendType::OpenAutoCollect);
        break;
    case FlyRewardType::Boost:
        Send::SendMsg(SendType::OpenBoost);
        break;
    case FlyRewardType::DoubleIncome:
        Send::SendMsg(SendType::OpenDoubleIncome);
        break;
    }
    if (offer == offerId && hasOpen) CloseWindow();
}

void FlyRewardWindow::OnCloseClick() {
    CloseWindow();
}
