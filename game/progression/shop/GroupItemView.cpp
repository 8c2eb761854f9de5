/*
 * Drives one reusable shop row: the constructor finds its controls and hooks the buy button,
 * SetItem gives it an item and Hide takes the item away. SetItem leaves the labels to the
 * subclass's Refresh and then sets the button's look from the item's condition.
 */
#include "game/progression/shop/GroupItemView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/progression/shop/ShopItemInfo.h"
#include "game/scene/Util.h"
#include "game/ui/MsgTipWindow.h"

GroupItemView::GroupItemView(engine::GameObject* row) : go(row) {
    txtCount = Util::GetChildControl<engine::ui::Label>(go, "BG/txtCount");
    icon = Util::GetChildControl<engine::ui::Image>(go, "BG/bg/icon (1)");
    txtMul = Util::GetChildControl<engine::ui::Label>(go, "BG/bg/txtMul");
    btnBuy = Util::GetChildControl<engine::ui::Button>(go, "BG/btnBuy");
    txtPrice = Util::GetChildControl<engine::ui::Label>(go, "BG/btnBuy/txtCount");
    // The row lives as long as the window, so the listener never outlives it.
    if (btnBuy != nullptr) btnBuy->onClick.AddListener([this] { OnBuyClick(); });
}

void GroupItemView::SetItem(const ShopItemInfo& item) {
    // Only the address is kept, so the item must stay in place until the next SetItem or Hide.
    // Refresh reads it, hence the order.
    info = &item;
    Util::SetExpandActive(go, true);
    Refresh();
    Util::ShowCanAct(btnBuy, info->CanUnLock());
}

void GroupItemView::Hide() {
    info = nullptr;
    Util::SetExpandActive(go, false);
}

void GroupItemView::OnBuyClick() {
    if (info == nullptr) return;
    // Asked again at the click, since the balance may have changed since the row was drawn.
    if (info->CanUnLock()) {
        info->UnLock();
        OnBought();
    } else if (info->refShop->UnLockType == UnLockType::Diamond) {
        if (MsgTipWindow* tip = MsgTipWindow::Instance()) tip->ShowTip("Not much diamonds");
    }
}
