#include "game/ui/guide/GuideUnlockFloorBoat.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/frame/ToolMgr.h"
#include "game/progression/collection/IllustrationItem.h"
#include "game/progression/collection/IllustrationsMgr.h"
#include "game/progression/collection/IllustrationsWindow.h"
#include "game/ui/MainWindow.h"
#include "game/ui/NewFloorWindow.h"
#include "game/ui/TopPanelProxy.h"
#include "game/ui/WindowMgr.h"

GuideUnlockFloorBoat::GuideUnlockFloorBoat() : GuideChain(ClassName) {
    guideChain.push_back(std::make_unique<GuideUnlockFloorBoatNode>());
    guideChain.push_back(std::make_unique<GuideUnlockFloorBoatNode2>());
}

void GuideUnlockFloorBoat::DOListen() {
    if (IllustrationsMgr::Instance().HasAnyCanUnlock()) {
        LinkToMgr();
        return;
    }
    Listen(SendType::FloorUnlock, [this](const SendArgs&) {
        if (!IllustrationsMgr::Instance().HasAnyCanUnlock()) return;
        // Give the new canal its moment first; link only if a ship can still be unlocked then. Two canals
        // built within the wait link the chain once.
        ToolMgr::DelayCallBack(
            [this] {
                if (isOver() || !IsListening() || !IllustrationsMgr::Instance().HasAnyCanUnlock()) return;
                StopListening(SendType::FloorUnlock);
                LinkToMgr();
            },
            kRecheckSeconds);
    });
}

void GuideUnlockFloorBoatNode::Start() {
    MainWindow* hud = MainWindow::Instance();
    engine::ui::Button* open =
        hud != nullptr && hud->topPanelProxy != nullptr ? hud->topPanelProxy->btnOpenIllustrations : nullptr;
    if (open != nullptr) GuideHand = TakeHand("Guide", &open->gameObject(), "Open the ship collection");
    // The button stands at the right edge: the caption goes to its left.
    PlaceCaption(GuideHand, {-250.0f, -150.0f});
}

void GuideUnlockFloorBoatNode::Update() {
    if (WindowMgr::Instance().IsOpen("IllustrationsWindow")) isOver = true;
}

void GuideUnlockFloorBoatNode::Over() { GiveBack(GuideHand); }

void GuideUnlockFloorBoatNode2::Start() {
    IllustrationsWindow* window = IllustrationsWindow::Instance();
    IllustrationItem* item = window != nullptr ? window->GetCanUnlockItem() : nullptr;
    if (item == nullptr || item->btnFreeUnlock == nullptr) {
        engine::LogError("item == null");
        return;
    }
    GuideHand = TakeHand("Guide", &item->btnFreeUnlock->gameObject(), "Unlock a new ship");
    // The ship cells further down are drawn over this one: the caption goes up, over the cells before it.
    PlaceCaption(GuideHand, {-120.0f, 150.0f});
}

void GuideUnlockFloorBoatNode2::Update() {
    if (WindowMgr::Instance().IsOpen("NewFloorWindow")) isOver = true;
}

void GuideUnlockFloorBoatNode2::Over() { GiveBack(GuideHand); }
