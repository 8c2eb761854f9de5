/*
 * Finds the live scene objects that tutorial steps point at, and hides or restores the interface
 * around them. The lookups go to the scene's singletons on each call and keep nothing, so a step
 * may ask again until its control exists. HideHud and GiveBackTheHarbour switch the same three
 * parts, the HUD buttons, the build overlay and the floor overlays, and each skips a part that is
 * absent.
 */
#include "game/ui/guide/GuideScene.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/FactoryMgr.h"
#include "game/harbour/LinePlusLvUpFXPosData.h"
#include "game/scene/CameraDragCTR.h"
#include "game/scene/FactoryView.h"
#include "game/scene/FactoryViewMgr.h"
#include "game/scene/FloorView.h"
#include "game/scene/PlayerInputMgr.h"
#include "game/ui/FactoryUI.h"
#include "game/ui/MainWindow.h"
#include "game/ui/UIRootTwoD.h"

SampleView::FloorView* GuideScene::FloorView(int floorID) {
    SampleView::FactoryView* factory = SampleView::FactoryViewMgr::Instance().CurrentFactoryView();
    return factory != nullptr ? factory->GetFloorViewWithID(floorID) : nullptr;
}

engine::Vec3 GuideScene::LocksMiddle(int floorID, const engine::Vec3& fallback) {
    engine::Transform* mid = LinePlusLvUpFXPosData::Instance().GetPos(floorID, FactoryMgr::Instance().CurFactoryID());
    return mid != nullptr ? mid->Position() : fallback;
}

engine::GameObject* GuideScene::NormalCanvas() {
    // HasInstance is asked before Instance, so a lookup made before the interface exists answers
    // null.
    if (!UIRootTwoD::HasInstance() || UIRootTwoD::Instance().normalCanvas == nullptr) return nullptr;
    return &UIRootTwoD::Instance().normalCanvas->gameObject();
}

const engine::Camera* GuideScene::GameCamera() {
    return CameraDragCTR::HasInstance() ? CameraDragCTR::Instance().m_camera : nullptr;
}

void GuideScene::PlaceOnCanvas(engine::GameObject* obj, engine::Vec2 position) {
    if (obj == nullptr) return;
    // An object without a RectTransform stays where it is.
    if (auto* rect = obj->GetComponent<engine::ui::RectTransform>()) rect->SetAnchoredPosition(position);
}

void GuideScene::SetFloorOverlays(bool active) {
    if (SampleView::FactoryView* factory = SampleView::FactoryViewMgr::Instance().CurrentFactoryView())
        factory->UISetAcitve(active);
}

void GuideScene::HideHud() {
    if (MainWindow* hud = MainWindow::Instance()) hud->ShowBtn(false);
    if (FactoryUI* overlay = FactoryUI::Current()) overlay->SetExpandActive(false);
    SetFloorOverlays(false);
}

void GuideScene::GiveBackTheHarbour(bool showHud) {
    // Sets the input state outright, whatever it was before; HideHud does not touch it.
    PlayerInputMgr::Instance().ChangeState(PlayerInputEnum::GameInput);
    SetFloorOverlays(true);
    if (FactoryUI* overlay = FactoryUI::Current()) overlay->SetExpandActive(true);
    if (MainWindow* hud = MainWindow::Instance()) {
        // ShowBtn() alone would not bring back buttons that the economy had shown before the chain hid them.
        hud->ShowBtn(showHud || FactoryMgr::Instance().HasIncome());
    }
}
