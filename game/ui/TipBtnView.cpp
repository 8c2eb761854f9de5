/*
 * Carries one tip at a time, from Show to the tap that uses it up. Show stores the tip, picks its
 * icon for the current factory and moves the row to the end of the column. OnClick opens the
 * window that fits the tip's type, then drops the tip and hides the row, which makes the panel
 * count its shown rows again. The tip is a plain pointer and is not deleted here.
 */
#include "game/ui/TipBtnView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/economy/FactoryMgr.h"
#include "game/frame/RefTipGift.h"
#include "game/progression/goldship/GoldItemWindow.h"
#include "game/progression/tips/TipGiftInfo.h"
#include "game/progression/tips/TipGiftWindow.h"
#include "game/progression/tips/TipGuideWindow.h"
#include "game/scene/Util.h"
#include "game/ui/TipPanelProxy.h"
#include "game/ui/WindowMgr.h"

TipBtnView::TipBtnView(TipPanelProxy* panel, engine::GameObject* row) : go(row), tipPanel(panel) {
    btnTip = Util::GetChildControl<engine::ui::Button>(row, "BtnTip");
    imgIcon = Util::GetChildControl<engine::ui::Image>(row, "BtnTip/Image");
    // The listener captures this, so the view must stay at one address; it cannot be copied, and
    // the panel holds it through a unique_ptr.
    if (btnTip != nullptr) btnTip->onClick.AddListener([this] { OnClick(); });
}

// The button goes with the HUD that owns this view; nothing is left to take off it.
TipBtnView::~TipBtnView() = default;

void TipBtnView::Show(TipInfo* tip) {
    tipInfo = tip;
    isShow = true;
    // The factory is fixed when the tip is shown: OnClick passes this id on even if the current
    // factory has changed since.
    factoryID = FactoryMgr::Instance().CurFactoryID();
    if (imgIcon != nullptr && tip != nullptr) {
        const std::string icon = tip->GetIconStr(true, factoryID);
        if (imgIcon->SpriteKey() != "UI/" + icon) Util::SetSprite(imgIcon, icon, "UI");
    }
    if (go != nullptr) {
        // A reused row may sit anywhere among its siblings; with 4 children it moves to index 3,
        // the last.
        if (engine::GameObject* parent = go->Parent()) go->SetSiblingIndex(parent->ChildCount() - 1);
        Util::SetExpandActive(go, true);
    }
}

void TipBtnView::OnClick() {
    TipInfo* tip = tipInfo;
    if (tip == nullptr) return;
    if (tip->tipType == TipType::Guide) {
        if (TipGuideWindow* window = TipGuideWindow::Instance(); window != nullptr && window->SetData(tip)) {
            WindowMgr::Instance().OpenWindow<TipGuideWindow>();
            tip->Click();
        }
    } else if (auto* gift = dynamic_cast<TipGiftInfo*>(tip); gift != nullptr && gift->refTipGift != nullptr) {
        if (gift->refTipGift->TipGiftType == TipGiftType::Cash) {
            if (TipGiftWindow* window = TipGiftWindow::Instance()) window->OpenWindow(tip);
        } else if (gift->refTipGift->TipGiftType == TipGiftType::GoldProduct) {
            if (GoldItemWindow* window = GoldItemWindow::Instance()) window->OpenWindow(gift, factoryID);
        }
    }
    tipInfo = nullptr;
    Hiddden();
}

void TipBtnView::Hiddden() {
    // Must be cleared before RefreshHeight, which counts the views whose isShow is set.
    isShow = false;
    Util::SetExpandActive(go, false);
    if (tipPanel != nullptr) tipPanel->RefreshHeight();
}
