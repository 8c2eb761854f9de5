/*
 * Shows one factory's ship collection in a grid of cloned entry views and, after a ship has been
 * collected, sends it out on a canal with the camera on it. InitCtrl makes the views, OnPreOpen
 * binds them to entries that IllustrationsMgr owns, and InitMsg and ClearMsg attach and detach the
 * handlers. LogNeedFoucsBoat only records a model; OnClose reads that note and starts the focus,
 * so the ship appears once the window closes.
 */
#include "game/progression/collection/IllustrationsWindow.h"

#include <string>

#include "engine/core/FrameTime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/FactoryInfo.h"
#include "game/economy/FactoryMgr.h"
#include "game/economy/FloorInfo.h"
#include "game/economy/ProductInfo.h"
#include "game/frame/CoDelegator.h"
#include "game/frame/Send.h"
#include "game/progression/collection/IllustrationItem.h"
#include "game/progression/collection/IllustrationsMgr.h"
#include "game/progression/goldship/GoldShipMgr.h"
#include "game/progression/goldship/GoldShipMgr.h"
#include "game/scene/FactoryView.h"
#include "game/scene/FactoryViewMgr.h"
#include "game/scene/FloorView.h"
#include "game/scene/ProductView.h"
#include "game/scene/Util.h"

// Constructors and destructor are defined here, where IllustrationItem is complete: the header
// only declares it, and the unique_ptr list needs the full type to delete its items.
IllustrationsWindow::IllustrationsWindow() = default;
// Only the base is copied. The unique_ptr list cannot be, and the control pointers stay null until
// InitCtrl finds them in the new object.
IllustrationsWindow::IllustrationsWindow(const IllustrationsWindow& other)
    : BaseWindowWrapper<IllustrationsWindow>(other) {}
IllustrationsWindow::~IllustrationsWindow() = default;

void IllustrationsWindow::OpenWindow(int factoryID) {
    // The id is set before the window opens because OnPreOpen keeps one above 0 and otherwise
    // takes the factory on screen.
    if (IllustrationsWindow* window = Instance()) window->FactoryID = factoryID;
    WindowMgr::Instance().OpenWindow<IllustrationsWindow>();
}

void IllustrationsWindow::InitCtrl() {
    engine::GameObject* root = &gameObject();
    RectTR = Util::GetChild(root, "Root/BG");
    btnClose = Util::GetChildControl<engine::ui::Button>(root, "Root/BG/btnClose");
    itemTemplate = Util::GetChild(root, "Root/BG/Common/panel/IllustrationsUI");
    // Without the template there are no entry views, and the loops over them elsewhere do nothing.
    if (itemTemplate == nullptr) return;
    itemRoot = itemTemplate->Parent();
    // The entries stand in a grid of two columns from the template's place, as the template is laid out.
    auto* cell = itemTemplate->GetComponent<engine::ui::RectTransform>();
    const glm::vec2 origin = cell != nullptr ? cell->AnchoredPosition() : glm::vec2(0.0f);
    // A template of 200 by 100 gives steps of 216 and 114; entry i = 3 then stands in column 1,
    // row 1, at origin + (216, -114), with y falling from row to row.
    const glm::vec2 step = cell != nullptr ? cell->SizeDelta() + glm::vec2(16.0f, 14.0f) : glm::vec2(0.0f);
    for (int i = 0; i < kItemCount; ++i) {
        engine::GameObject* copy = engine::GameObject::Instantiate(*itemTemplate, itemRoot);
        copy->SetName("item_" + std::to_string(i + 1));
        if (auto* rt = copy->GetComponent<engine::ui::RectTransform>())
            rt->SetAnchoredPosition(
                origin + glm::vec2(step.x * static_cast<float>(i % 2), -step.y * static_cast<float>(i / 2)));
        illustrationItems.push_back(std::make_unique<IllustrationItem>(copy, this));
    }
    itemTemplate->SetActive(false);
}

void IllustrationsWindow::OnPreOpen() {
    // Opened by name (the HUD's button), the window shows the factory on screen.
    if (FactoryID <= 0) FactoryID = FactoryMgr::Instance().CurFactoryID();
    NeedFocusNewBoat = false;
    const auto& list = IllustrationsMgr::Instance().GetInfoAtWorld(FactoryID);
    // A list shorter than the views hides the rest; ships past the last view are not shown.
    for (size_t i = 0; i < illustrationItems.size(); ++i) {
        if (i < list.size())
            illustrationItems[i]->SetData(list[i].get());
        else
            illustrationItems[i]->Hide();
    }
}

void IllustrationsWindow::InitMsg() {
    Listen(btnClose, [this] { CloseWindow(); });
    for (const auto& item : illustrationItems) {
        // The handlers keep the bare pointer, which holds as long as the window owns the item.
        IllustrationItem* view = item.get();
        Listen(view->btnDiamondUpgrade, [view] { view->CallUpgrade(); });
        Listen(view->btnAD, [view] { view->CallADUpgrade(); });
        Listen(view->btnFreeUnlock, [view] { view->FreeUnlock(); });
        Listen(view->ShowTip, [view] { view->CallShowTip(); });
    }
    Send::RegisterMsg(SendType::DiamondChange, this, &IllustrationsWindow::OnDiamondChange);
    Send::RegisterMsg(SendType::LangChange, this, &IllustrationsWindow::OnLangChange);
}

void IllustrationsWindow::ClearMsg() {
    ClearButtons();
    Send::UnregisterMsg(SendType::DiamondChange, this, &IllustrationsWindow::OnDiamondChange);
    Send::UnregisterMsg(SendType::LangChange, this, &IllustrationsWindow::OnLangChange);
}

void IllustrationsWindow::OnDiamondChange(const SendArgs&) {
    for (const auto& item : illustrationItems)
        item->RefreshBtn();
}

void IllustrationsWindow::OnLangChange(const SendArgs&) {
    for (const auto& item : illustrationItems)
        item->Refresh();
}

// The index ends up in ChangeModel, so it is a boat model and not an entry's Index. A second call
// before closing replaces the first.
void IllustrationsWindow::LogNeedFoucsBoat(int index) {
    NeedFocusNewBoat = true;
    FocusNewBoatIndex = index;
}

// Reads the button's real visibility, hidden parents included, so the answer follows the last
// refresh of the views.
IllustrationItem* IllustrationsWindow::GetCanUnlockItem() const {
    for (const auto& item : illustrationItems)
        if (item->info != nullptr && item->btnFreeUnlock != nullptr &&
            item->btnFreeUnlock->gameObject().ActiveInHierarchy())
            return item.get();
    return nullptr;
}

IllustrationItem* IllustrationsWindow::GetItem(int index) const {
    for (const auto& item : illustrationItems)
        if (item->info != nullptr && item->info->refIllustration.Index == index) return item.get();
    return nullptr;
}

void IllustrationsWindow::OnClose() {
    BaseWindow::OnClose();
    // The next open by name shows whichever factory is on screen then.
    FactoryID = 0;
    if (!NeedFocusNewBoat) return;
    NeedFocusNewBoat = false;
    FocusNewBoat();
}

void IllustrationsWindow::FocusNewBoat() {
    FactoryInfo* factory = FactoryMgr::Instance().GetCurrentFactory();
    ProductInfo* product = nullptr;
    FloorInfo* floor = GoldShipMgr::SelectOneFloor(factory, product);
    // If the furthest boat has a PreProces of 620, its line gets a new boat; at 300 and below
    // stage 2, the boat nearest the start changes model instead. SelectOneFloor sets product
    // whenever it returns a floor, so product can be read here.
    if (floor != nullptr && (product->PreProces >= 500.0f || product->HasReachStage >= 2)) {
        // The furthest boat is well on its way: the new ship joins that line.
        product = floor->AddProductInfo_force(floor->NewProductInfo(), FocusNewBoatIndex);
    } else {
        GoldShipMgr::SelectMinFloor(factory, product);
        if (product != nullptr) product->ChangeModel(FocusNewBoatIndex);
    }
    // With no current factory, or no boat on its lines, product is null and the camera stays where
    // it is.
    if (product != nullptr) CoDelegator::StartCoroutine(FollowBoat(product, kFocusSeconds), "FocusNewBoat");
}

// Static, so the routine does not depend on the window that has just closed. The views are looked
// up again each frame because the boat's may not exist yet or may be gone; the waiting counts
// towards the time.
engine::Routine IllustrationsWindow::FollowBoat(const ProductInfo* product, float seconds) {
    for (float t = 0.0f; t < seconds; t += engine::GetFrameTime().deltaTime()) {
        const SampleView::FactoryView* view = SampleView::FactoryViewMgr::Instance().CurrentFactoryView();
        const SampleView::FloorView* floorView =
            view ? view->GetFloorViewWithInfo(product->floorInfo) : nullptr;
        const SampleView::ProductView* boat = floorView ? floorView->GetProductViewByInfo(product) : nullptr;
        // The view appears with the boat's first frame on the line and goes when the boat leaves it.
        if (boat != nullptr && boat->ItemGO != nullptr) {
            // An inactive model ends the follow even with time left.
            if (!boat->ItemGO->ActiveInHierarchy()) co_return;
            Send::SendMsg(SendType::CameraFocus, {std::any(boat->ItemGO->transform().Position()),
                                                  std::any(engine::Vec2(0.5f, 0.5f)), std::any(kFocusSize)});
        }
        co_await engine::NextFrame();
    }
}
