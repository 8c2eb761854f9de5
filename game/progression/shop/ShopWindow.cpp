/*
 * Stacks two groups of shop rows in one scrolled column and redraws them when an unlocked item, a
 * used item or a diamond change is announced. InitCtrl looks the children up; a group whose child
 * is missing stays null and is skipped by the layout.
 */
#include "game/progression/shop/ShopWindow.h"

#include <any>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/ui/WindowMgr.h"
#include "game/frame/Send.h"
#include "game/scene/Util.h"

void ShopWindow::InitCtrl() {
    engine::GameObject* root = &gameObject();
    groups = Util::GetChildControl<engine::ui::RectTransform>(root, "Root/Scroll/groups");
    if (engine::GameObject* g = Util::GetChild(root, "Root/Scroll/groups/TimeWarp"))
        timeWarpGroup = std::make_unique<TimeWarpGroup>(g);
    if (engine::GameObject* g = Util::GetChild(root, "Root/Scroll/groups/Boost"))
        boostGroup = std::make_unique<BoostGroup>(g);
}

void ShopWindow::OnPreOpen() {
    if (groups != nullptr) groups->SetAnchoredPosition(glm::vec2(0.0f));
    RefreshGroups();
}

void ShopWindow::OnOpen() {
    Send::SendMsg(SendType::ShowTopClose, {std::any(WindowName())});
}

void ShopWindow::InitMsg() {
    Send::RegisterMsg(SendType::UnLockItemSuccess, this, &ShopWindow::OnItemChange);
    Send::RegisterMsg(SendType::UseItemChange, this, &ShopWindow::OnItemChange);
    Send::RegisterMsg(SendType::DiamondChange, this, &ShopWindow::OnItemChange);
}

void ShopWindow::ClearMsg() {
    Send::UnregisterMsg(SendType::UnLockItemSuccess, this, &ShopWindow::OnItemChange);
    Send::UnregisterMsg(SendType::UseItemChange, this, &ShopWindow::OnItemChange);
    Send::UnregisterMsg(SendType::DiamondChange, this, &ShopWindow::OnItemChange);
}

// The tap counts only when the button exists, is visible and accepts it. In every other case the
// base window handles the back button, so it does not depend on the currency bar being there.
bool ShopWindow::OnBack() {
    BaseWindow* top = WindowMgr::Instance().GetWindow("TopDataWindow");
    engine::GameObject* close = top != nullptr ? top->gameObject().Find("Root/up/btnClose") : nullptr;
    if (close != nullptr && close->ActiveInHierarchy() && engine::ui::Tap(*close).ok) return true;
    return BaseWindow::OnBack();
}

void ShopWindow::RefreshGroups() {
    // The boost group sits under however many time warps the table has; the content is as tall as both.
    float y = 0.0f;
    // The order of this list is the order on screen, from top to bottom.
    for (ShopGroupView* group :
         {static_cast<ShopGroupView*>(timeWarpGroup.get()), static_cast<ShopGroupView*>(boostGroup.get())}) {
        if (group == nullptr) continue;
        group->Refresh();
        if (auto* rt = group->go->GetComponent<engine::ui::RectTransform>())
            rt->SetAnchoredPosition(glm::vec2(rt->AnchoredPosition().x, -y));
        // Groups of height 300 and 200 sit at 0 and -324, and y ends at 548. The content height
        // below drops the gap after the last group, which leaves 524.
        y += group->Height() + kGroupGap;
    }
    if (groups != nullptr)
        groups->SetSizeDelta(glm::vec2(groups->SizeDelta().x, y > 0 ? y - kGroupGap : 0.0f));
}
