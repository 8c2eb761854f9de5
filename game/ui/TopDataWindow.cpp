/*
 * Runs a bar that shows two balances and can lend its close button to another window. InitMsg
 * connects the bus messages and the buttons, and ClearMsg takes them off again. ShowTopClose
 * stores a window's name and raises the bar; OnUpdate watches that name and puts the bar back once
 * the window is no longer open. Fly requests also arrive as messages, are aimed at one of the two
 * counter icons and become pooled coin effects.
 */
#include "game/ui/TopDataWindow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/economy/CurrencyMgr.h"
#include "game/frame/ObjectPool.h"
#include "game/frame/RefDataTypes.h"
#include "game/frame/Send.h"
#include "game/scene/FxCoinProxy.h"
#include "game/scene/Util.h"
#include "game/ui/UIRootTwoD.h"
#include "game/ui/WindowInfo.h"
#include "game/ui/WindowMgr.h"

using engine::GameObject;

void TopDataWindow::InitCtrl() {
    GameObject* root = &gameObject();
    txtCurrency = Util::GetChildControl<engine::ui::Label>(root, "Root/up/BG/Coin/Text");
    txtDiamond = Util::GetChildControl<engine::ui::Label>(root, "Root/up/BG/Diamond/Text");
    imgCoin = Util::GetChildControl<engine::ui::Image>(root, "Root/up/BG/Coin/imgIcon");
    imgDiamond = Util::GetChildControl<engine::ui::Image>(root, "Root/up/BG/Diamond/imgIcon");
    btnAddMoney = Util::GetChildControl<engine::ui::Button>(root, "Root/up/BG/Coin/BtnAdd");
    btnAddDiamond = Util::GetChildControl<engine::ui::Button>(root, "Root/up/BG/Diamond/BtnAdd");
    btnClose = Util::GetChildControl<engine::ui::Button>(root, "Root/up/btnClose");
    btnSetting = Util::GetChildControl<engine::ui::Button>(root, "Root/up/btnSet");
    // Hidden until ShowTopClose asks for it; OnUpdate hides it again.
    if (btnClose != nullptr) Util::SetExpandActive(&btnClose->gameObject(), false);
}

void TopDataWindow::OnPreOpen() { RefreshCurrency(); }

// Each bus registration here needs its match in ClearMsg, with the same message and handler, or
// the handler stays on the bus after the window has let go of its messages.
void TopDataWindow::InitMsg() {
    Send::RegisterMsg(SendType::GoldChange, this, &TopDataWindow::OnCurrencyChange);
    Send::RegisterMsg(SendType::DiamondChange, this, &TopDataWindow::OnCurrencyChange);
    Send::RegisterMsg(SendType::ShowTopClose, this, &TopDataWindow::ShowTopClose);
    Send::RegisterMsg(SendType::ShowFlyCoin, this, &TopDataWindow::ShowFlyCoin);
    Listen(btnAddMoney, [this] { OnMoneyClick(); });
    Listen(btnAddDiamond, [this] { OnDiamondClick(); });
    Listen(btnSetting, [this] { OnsettingClick(); });
    Listen(btnClose, [this] { OnCloseClick(); });
}

void TopDataWindow::ClearMsg() {
    Send::UnregisterMsg(SendType::GoldChange, this, &TopDataWindow::OnCurrencyChange);
    Send::UnregisterMsg(SendType::DiamondChange, this, &TopDataWindow::OnCurrencyChange);
    Send::UnregisterMsg(SendType::ShowTopClose, this, &TopDataWindow::ShowTopClose);
    Send::UnregisterMsg(SendType::ShowFlyCoin, this, &TopDataWindow::ShowFlyCoin);
    ClearButtons();
}

// Gold and diamond messages share this handler: the arguments are ignored and both balances are
// read afresh.
void TopDataWindow::OnCurrencyChange(const SendArgs&) { RefreshCurrency(); }

void TopDataWindow::RefreshCurrency() {
    Util::SetText(txtCurrency, CurrencyMgr::Instance().Gold());
    Util::SetText(txtDiamond, CurrencyMgr::Instance().Diamond());
}

void TopDataWindow::ShowTopClose(const SendArgs& objs) {
    // The old name is dropped first, so a new request cannot inherit the window of the one before.
    closeWindowName.reset();
    // The type test is exact: a string literal stored in the std::any as a const char* does not
    // count as a name.
    if (!objs.empty() && objs[0].type() == typeid(std::string)) closeWindowName = MsgArg<std::string>(objs, 0);
    if (btnClose != nullptr) Util::SetExpandActive(&btnClose->gameObject(), true);
    LiftAboveMask(true);
}

void TopDataWindow::LiftAboveMask(bool lifted) {
    // Lifting only passes a different type to the sorting. The window's own windowType is left
    // unchanged, so it is still there to return to.
    UIRootTwoD::Instance().SortWindow(gameObject(), lifted ? WindowType::Modal : windowInfo().windowType);
}

void TopDataWindow::OnUpdate(float, float) {
    // Nothing happens while no name is held or the named window is open. The window must therefore
    // be open by the first update after ShowTopClose, or the name is dropped and the button hidden
    // again.
    if (!closeWindowName || WindowMgr::Instance().IsOpen(*closeWindowName)) return;
    closeWindowName.reset();
    if (btnClose != nullptr) Util::SetExpandActive(&btnClose->gameObject(), false);
    LiftAboveMask(false);
}

void TopDataWindow::OnCloseClick() {
    if (!closeWindowName || closeWindowName->empty()) return;
    WindowMgr::Instance().CloseWindow(*closeWindowName);
    // Running the update by hand takes the button away within this same call if the window already
    // counts as closed; otherwise a later update does it. Both time arguments are unused, so zeros
    // will do.
    OnUpdate(0.0f, 0.0f);
}

void TopDataWindow::OnMoneyClick() { WindowMgr::Instance().OpenWindow("ShopWindow"); }
void TopDataWindow::OnDiamondClick() { WindowMgr::Instance().OpenWindow("ShopWindow"); }
void TopDataWindow::OnsettingClick() { WindowMgr::Instance().OpenWindow("SettingWindow"); }

void TopDataWindow::ShowFlyCoin(const SendArgs& objs) {
    // The message carries, in this order, the currency type, the starting point and the number of
    // coins.
    const auto kind = MsgArg<CurrencyType>(objs, 0);
    const auto start = MsgArg<engine::Vec3>(objs, 1);
    const int count = MsgArg<int>(objs, 2);
    engine::Vec3 target{0.0f};
    std::string icon = "coin_02";
    if (kind == CurrencyType::Cash && imgCoin != nullptr) {
        // The icon's position is read for each message, so the coins head for where the counter is
        // now.
        target = imgCoin->gameObject().transform().Position();
    } else if (kind == CurrencyType::Diamond && imgDiamond != nullptr) {
        target = imgDiamond->gameObject().transform().Position();
        icon = "diamond_11";
    }
    ShowFlyEffect(start, target, count, icon);
}

void TopDataWindow::ShowFlyEffect(const engine::Vec3& start, const engine::Vec3& final, int count,
                                  const std::string& iconStr) {
    // A zero or negative count spawns nothing.
    if (count < 1) return;
    auto* system = UIRootTwoD::Instance().systemCanvas;
    // All coins get the same start, end and numbers; this loop adds no spread between them.
    for (int i = 0; i < count; ++i) {
        GameObject* go = ObjectPool::Instance().Get("Particle", "FxFly", false);
        // An empty answer from the pool ends the whole loop; coins spawned in earlier passes keep
        // flying.
        if (go == nullptr) return;
        auto* coin = Util::AddMissingComponent<FxCoinProxy>(go);
        // Without a system canvas the coin keeps the parent it came with.
        if (system != nullptr) go->SetParent(&system->gameObject(), false);
        coin->SetData(iconStr);
        coin->Spawn(start, final, 0.75f, 1.0f);
    }
}
