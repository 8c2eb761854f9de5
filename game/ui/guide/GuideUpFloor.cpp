/*
 * Teaches levelling up canal 1 in two steps: a hand on the canal's badge until its panel is fully
 * open, then a hand on the level-up button. The first step waits for its conditions each frame and
 * follows the overlay if it is replaced. The second ends on the level-up message or once the panel
 * is shut. Both read the panel's state from PanelOpenRate, where 1 is open and 0 is closed.
 */
#include "game/ui/guide/GuideUpFloor.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/economy/FactoryInfo.h"
#include "game/economy/FactoryMgr.h"
#include "game/economy/FloorInfo.h"
#include "game/scene/FloorView.h"
#include "game/ui/FloorUI.h"
#include "game/ui/guide/GuideChainMgr.h"
#include "game/ui/guide/GuideClickFreeUnlock.h"
#include "game/ui/guide/GuideScene.h"

GuideUpFloor::GuideUpFloor() : GuideChain(ClassName) {
    guideChain.push_back(std::make_unique<GuideUpFloorNode>());
    guideChain.push_back(std::make_unique<GuideUpFloorNode2>());
}

void GuideUpFloor::DOListen() {
    if (FactoryMgr::Instance().CurFactoryID() == 1) LinkToMgr();
}

namespace {

SampleView::FloorUI* FirstFloorOverlay() {
    SampleView::FloorView* view = GuideScene::FloorView(1);
    return view != nullptr ? view->floorUI.get() : nullptr;
}

} // namespace

void GuideUpFloorNode::Start() {
    // Without a current factory floorInfo stays null, which keeps the hand hidden in Update.
    if (FactoryInfo* factory = FactoryMgr::Instance().GetCurrentFactory()) floorInfo = factory->GetFloorInfoFromID(1);
}

void GuideUpFloorNode::Update() {
    const bool show = FactoryMgr::Instance().CurFactoryID() == 1 && floorInfo != nullptr && floorInfo->CanUpgrade() &&
                      GuideChainMgr::isGuideOver<GuideClickFreeUnlock>();
    // The overlay of canal 1 is made when its floor view is; the hand waits for it.
    SampleView::FloorUI* overlay = FirstFloorOverlay();
    // True for the first overlay found and again when a different one takes its place; the hand
    // already taken is then moved, not taken anew.
    if (overlay != nullptr && overlay->TipObj != nullptr && (GuideHand == nullptr || MainUI != overlay)) {
        if (GuideHand == nullptr) GuideHand = TakeHand("Guide", overlay->TipObj, "Tap the canal's badge");
        else Attach(GuideHand, overlay->TipObj);
        MainUI = overlay;
    }
    if (!show || MainUI == nullptr) {
        // Also undoes the TakeHand or Attach above, both of which may have just switched the hand
        // on.
        ShowHand(false);
        return;
    }
    // Reached only while the conditions hold, so a panel opened earlier does not end the step
    // until they do.
    if (MainUI->PanelOpenRate() >= 1.0f) isOver = true;
    KeepInView(MainUI->PanelWorldPoint(), {0.5f, 0.5f}, 80.0f);
    ShowHand(true);
}

void GuideUpFloorNode::Over() { GiveBack(GuideHand); }

void GuideUpFloorNode2::Start() {
    MainUI = FirstFloorOverlay();
    if (MainUI != nullptr && MainUI->btnUpgrade != nullptr)
        GuideHand = TakeHand("Guide", &MainUI->btnUpgrade->gameObject(), "Level the canal up: more coins per boat");
    EndOn(SendType::FloorUpgrade);
}

void GuideUpFloorNode2::Update() {
    if (isOver) return;
    // The step starts with the panel open, so a rate of 0.5 while it closes changes nothing and 0
    // ends the step. A missing overlay ends it on the first update.
    if (MainUI == nullptr || MainUI->PanelOpenRate() <= 0.0f) {
        isOver = true;
        StopListening(SendType::FloorUpgrade);
    }
}

void GuideUpFloorNode2::Over() { GiveBack(GuideHand); }
