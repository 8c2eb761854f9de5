/*
 * Leads a new player through building the first canal, watching its lock fill, speeding up a boat
 * and zooming. The nodes hand over a shared state: the first blocks input and hides the floor
 * overlays, the next two hide the HUD, and none of these three undoes it in Over. The harbour is
 * given back by the last node's Over or, when the chain is cut short, by OnSkip. Each node ends
 * either on a message registered with EndOn or by setting isOver in its own code.
 */
#include "game/ui/guide/GuideClickFreeUnlock.h"

#include "engine/anim/TrailRenderer.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/FactoryInfo.h"
#include "game/economy/FactoryMgr.h"
#include "game/economy/FloorInfo.h"
#include "game/economy/ProductInfo.h"
#include "game/frame/ObjectPool.h"
#include "game/scene/FactoryView.h"
#include "game/scene/FactoryViewMgr.h"
#include "game/scene/FloorView.h"
#include "game/scene/PlayerInputMgr.h"
#include "game/scene/ProductView.h"
#include "game/scene/UIInteractionTool.h"
#include "game/ui/FactoryUI.h"
#include "game/ui/MainWindow.h"
#include "game/ui/UIRootTwoD.h"
#include "game/ui/guide/GuideScene.h"

GuideClickFreeUnlock::GuideClickFreeUnlock() : GuideChain(ClassName) {
    // The push order is the play order. The zoom node has to stay last, because its Over is what
    // ends the blocked state.
    guideChain.push_back(std::make_unique<GuideClickFreeUnlockNode>(engine::Vec2(0.5f, 0.4f)));
    guideChain.push_back(std::make_unique<GuideClickFreeUnlockNode1_1>(engine::Vec2(0.5f, 0.55f)));
    guideChain.push_back(std::make_unique<GuideClickFreeUnlockNode2>());
    guideChain.push_back(std::make_unique<GuideClickFreeUnlockNode3>());
}

void GuideClickFreeUnlock::DOListen() {
    FactoryMgr& factories = FactoryMgr::Instance();
    const FactoryInfo* first = factories.GetFacotryInfoFromID(1);
    if (first != nullptr && first->IsUnlock()) {
        // A save from before the tutorial (or one that lost the key): the player has built already, so this
        // chain counts as done and the chains that wait for it can run.
        engine::LogInfo(LogOverKey + ": the first factory is built already");
        GuideChainOver();
        return;
    }
    const FactoryInfo* current = factories.GetCurrentFactory();
    // If neither case applies, the chain is left unfinished and unlinked with no listener, so it
    // is not considered again until the next Init.
    if (factories.CurFactoryID() == 1 && current != nullptr && !current->IsUnlock()) LinkToMgr();
}

void GuideClickFreeUnlock::OnSkip() {
    // Skipped before any income, the HUD stays as bare as the economy says.
    GuideScene::GiveBackTheHarbour(false);
}

// ---------------------------------------------------------------------------------------------- build free
void GuideClickFreeUnlockNode::Start() {
    GuideScene::SetFloorOverlays(false);
    // Set before the button exists, so the harbour takes no taps while the node waits for the
    // overlay.
    PlayerInputMgr::Instance().ChangeState(PlayerInputEnum::BlockInput);
    EndOn(SendType::FloorUnlock);
}

void GuideClickFreeUnlockNode::Update() {
    FactoryUI* overlay = FactoryUI::Current();
    if (overlay == nullptr || overlay->btnUnlock == nullptr) return;
    if (!m_placed) {
        // The overlay is built with the factory view; until then the node only waits.
        GuideHand = TakeHand("Guide", &overlay->btnUnlock->gameObject(), "Tap to build your first canal for free");
        // Stays false if no hand was obtained, so the next Update tries again; once it is true the
        // hand is not taken a second time.
        m_placed = GuideHand != nullptr;
    }
    KeepInView(overlay->WorldPoint(), focus, 100.0f);
}

void GuideClickFreeUnlockNode::Over() { GiveBack(GuideHand); }

// ------------------------------------------------------------------------------------------ the lock fills
void GuideClickFreeUnlockNode1_1::Start() {
    GuideScene::HideHud();
    floorView_1 = GuideScene::FloorView(1);
    ::FloorInfo* floor = floorView_1 != nullptr ? floorView_1->FloorInfo : nullptr;
    // Guards the reads of gate 0 and chamber 1 below: a floor with one chamber has no index 1.
    // Setting isOver lets the chain move on at its next Update instead of waiting for water that
    // cannot rise.
    if (floor == nullptr || floor->doorInfos.empty() || floor->waterLevelInfos.size() < 2) {
        engine::LogError("GuideClickFreeUnlockNode1_1: floor 1 has no gate or no second chamber");
        isOver = true;
        return;
    }
    FirstDoor = &floor->doorInfos[0];
    CurWater = floor->waterLevelInfos[1].get();
    // Empty the chamber and open the gate: the lock fills again while the player watches.
    CurWater->waterLevel = -0.1f;
    FirstDoor->height = 0.0f;
    GuideHand = TakeHand("Guide", GuideScene::NormalCanvas(), "Each lock fills and lifts the boats up the canal");
    // Only the caption: there is nothing to tap, the player watches.
    SetPointer(false);
    GuideScene::PlaceOnCanvas(GuideHand, {0.0f, -300.0f});
}

void GuideClickFreeUnlockNode1_1::Update() {
    if (CurWater == nullptr || floorView_1 == nullptr || floorView_1->Trans == nullptr) return;
    KeepInView(GuideScene::LocksMiddle(1, floorView_1->Trans->transform().Position()), focus, 100.0f);
    // The test is strict, so a level of exactly 0.8 keeps the node running and 0.81 ends it.
    if (CurWater->LocalWaterLevel() > 0.8f) isOver = true;
}

void GuideClickFreeUnlockNode1_1::Over() {
    // The pointer parts are switched back on before the piece is returned, because other nodes ask
    // for the same "Guide" piece and need its hand visible. When Start gave up early, GuideHand is
    // null and SetPointer does nothing.
    SetPointer(true);
    GiveBack(GuideHand);
}

void GuideClickFreeUnlockNode1_1::SetPointer(bool shown) {
    if (GuideHand == nullptr) return;
    for (const char* part : {"Hand", "Ring"})
        if (engine::GameObject* o = GuideHand->Find(part)) o->SetActive(shown);
}

// ------------------------------------------------------------------------------------------ hold to speed
void GuideClickFreeUnlockNode2::Start() {
    SpeedUpObj = TakeHand("btnGuide", GuideScene::NormalCanvas(), "Hold to speed the boat up");
    if (SpeedUpObj != nullptr) {
        GuideScene::PlaceOnCanvas(SpeedUpObj, {0.0f, -400.0f});
        // This hand is a child of the button piece, not a piece taken by itself, which matters
        // when Over returns them.
        GuideHand = SpeedUpObj->Find("Guide");
        btnRect = SpeedUpObj->GetComponent<engine::ui::RectTransform>();
    }
    GuideScene::HideHud();
    EndOn(SendType::ProductMoveComplete);
    // A first try only; if the boat has not sailed in yet, Update repeats the search every frame.
    FindBoat();
}

// Product is assigned only after FloorInfo and info have been found, so a non-null Product vouches
// for all three. Update relies on this and uses them without checks of its own; moving the
// assignment up would break that.
bool GuideClickFreeUnlockNode2::FindBoat() {
    if (Product != nullptr) return true;
    SampleView::FloorView* view = GuideScene::FloorView(1);
    if (view == nullptr || view->productUseList.empty() || view->FloorInfo == nullptr) return false;
    const SampleView::ProductView* boat = view->productUseList.front().get();
    if (boat == nullptr || boat->ItemGO == nullptr) return false;
    FloorInfo = view->FloorInfo;
    // The view reads its boat; the node steps it, so it takes the floor's own record of it.
    for (auto& product : FloorInfo->productInfoList)
        if (product.get() == boat->ProductInfo) info = product.get();
    if (info == nullptr) return false;
    Product = boat->ItemGO;
    SpeedUpFXObj = Product->Find("Trails");
    if (SpeedUpFXObj != nullptr) SpeedUpFXObj->SetActive(true);
    if (engine::GameObject* trail = Product->Find("Trails/Trail (2)")) SpeedUpFX = trail->GetComponent<engine::TrailRenderer>();
    if (SpeedUpFX != nullptr) {
        // The trail starts empty and switched off, and is enabled only while the button is held.
        SpeedUpFX->Clear();
        SpeedUpFX->SetEnabled(false);
    }
    return true;
}

void GuideClickFreeUnlockNode2::Update() {
    if (!FindBoat()) return;
    KeepInView(Product->transform().Position() + engine::Vec3(10.0f, 0.0f, 40.0f), {0.5f, 0.5f}, 80.0f);
    const engine::Input& input = engine::Input::Get();
    // The position where the press began is tested, not where the finger is now. After that
    // SpeedUp stays set until release, so sliding off the button does not stop the boost.
    if (input.PointerDown() && btnRect != nullptr &&
        UIInteractionTool::IsMouseOverRectTransform(btnRect, input.PointerDownPosition()))
        SpeedUp = true;
    if (SpeedUp) {
        // Once the player has found the button the hand has done its job.
        ShowHand(false);
        info->Update(2.0f, Speed);
        for (auto& tractor : FloorInfo->TractorInfos) tractor.Update(2.0f, TractorSpeed, TractorSpeed);
        if (SpeedUpFX != nullptr) SpeedUpFX->SetEnabled(true);
    }
    // Handled after the boost, so a press and release seen in the same frame still give one
    // boosted step before SpeedUp is cleared.
    if (input.PointerUp()) {
        if (SpeedUpFX != nullptr) {
            SpeedUpFX->Clear();
            SpeedUpFX->SetEnabled(false);
        }
        SpeedUp = false;
    }
}

// The node can end or be skipped while the button is still held, so the trail is shut off here too
// and not left to the release. The boat outlives the node and would otherwise keep its effect on.
void GuideClickFreeUnlockNode2::Over() {
    if (SpeedUpFX != nullptr) {
        SpeedUpFX->Clear();
        SpeedUpFX->SetEnabled(false);
    }
    if (SpeedUpFXObj != nullptr) SpeedUpFXObj->SetActive(false);
    // Dropped, not given back: it belongs to SpeedUpObj and goes with it.
    GuideHand = nullptr;
    GiveBack(SpeedUpObj);
}

// ----------------------------------------------------------------------------------------------- the zoom
void GuideClickFreeUnlockNode3::Start() {
    MainWindow* hud = MainWindow::Instance();
    GuideHand = TakeHand("ScaleHand", hud != nullptr ? hud->Root : GuideScene::NormalCanvas(),
                         "Pinch to zoom in and out");
    // The focus point is worked out once, at the start. Without a floor view it stays at the
    // origin set in the header.
    if (SampleView::FloorView* view = GuideScene::FloorView(1); view != nullptr && view->Trans != nullptr)
        FocusPos = GuideScene::LocksMiddle(1, view->Trans->transform().Position());
    EndOn(SendType::CameraViewSizeChange);
}

void GuideClickFreeUnlockNode3::Update() { KeepInView(FocusPos, {0.5f, 0.5f}, std::nullopt); }

void GuideClickFreeUnlockNode3::Over() {
    GiveBack(GuideHand);
    // If the chain is skipped during this node, Over runs first with true and OnSkip follows with
    // false, so the skip has the last word on the HUD.
    GuideScene::GiveBackTheHarbour(true);
}
