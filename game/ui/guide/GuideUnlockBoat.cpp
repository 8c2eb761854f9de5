/*
 * Leads the player to the tow boats in two steps: a hand over the pier until the level window is
 * open, then a hand on a buy button in that window. The first step polls the game every frame,
 * because its conditions can come and go. The second picks its button once at the start and then
 * waits for messages. Both steps and the close check use the same window name, kLevelWindow.
 */
#include "game/ui/guide/GuideUnlockBoat.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/FactoryMgr.h"
#include "game/harbour/BoatModule.h"
#include "game/harbour/BoatModulesMgr.h"
#include "game/progression/levelgroups/PlusUpgradeItem.h"
#include "game/progression/levelgroups/PlusUpgradeWindow.h"
#include "game/progression/levelgroups/PlusUpgreadePanal.h"
#include "game/scene/BoatViewModule.h"
#include "game/scene/BoatViewModulesMgr.h"
#include "game/scene/coordinateTool.h"
#include "game/ui/WindowMgr.h"
#include "game/ui/guide/GuideChainMgr.h"
#include "game/ui/guide/GuideScene.h"
#include "game/ui/guide/GuideUpFloor.h"

GuideUnlockBoat::GuideUnlockBoat() : GuideChain(ClassName) {
    guideChain.push_back(std::make_unique<GuideUnlockBoatNode>());
    guideChain.push_back(std::make_unique<GuideUnlockBoatNode2>());
}

void GuideUnlockBoat::DOListen() {
    // The factory is checked once per call; in another factory the chain is neither linked nor set
    // to listen.
    if (FactoryMgr::Instance().CurFactoryID() == 1) LinkToMgr();
}

void GuideUnlockBoatNode::Start() {
    engine::GameObject* canvas = GuideScene::NormalCanvas();
    GuideHand = TakeHand("Guide", canvas, "Tap the pier: tow boats pull your boats up faster");
    // TakeHand shows the hand at once, but its place over the pier is not known until Update has
    // projected it.
    ShowHand(false);
    Belong = canvas != nullptr ? canvas->GetComponent<engine::ui::RectTransform>() : nullptr;
    Seecamera = GuideScene::GameCamera();
    Atcamera = nullptr; // the interface is drawn in screen space
    // Looked up once for the factory on show at the start, unlike the pier, which Update looks up
    // again.
    boatModules = BoatModulesMgr::Instance().GetBoatModulesByFactoryID(FactoryMgr::Instance().CurFactoryID());
}

void GuideUnlockBoatNode::Update() {
    // The pier view moves to the factory on show; its focus point is looked up every frame.
    const SampleView::BoatViewModule* pier = SampleView::BoatViewModulesMgr::Instance().CurView();
    Goal = pier != nullptr ? pier->PierFocusCenter : nullptr;
    // The camera may not exist yet when the step starts, so the lookup is repeated until it does.
    if (Seecamera == nullptr) Seecamera = GuideScene::GameCamera();
    const bool show = FactoryMgr::Instance().CurFactoryID() == 1 && boatModules != nullptr &&
                      boatModules->HasAnyCanlvUp() && GuideChainMgr::isGuideOver<GuideUpFloor>() && Goal != nullptr;
    // The hand is moved even while hidden, so it is already in place in the frame that shows it.
    if (GuideHand != nullptr && Goal != nullptr && Belong != nullptr && Seecamera != nullptr) {
        const glm::vec2 at = coordinateTool::World2GUI(Goal->transform().Position(), Belong, Seecamera, Atcamera);
        GuideScene::PlaceOnCanvas(GuideHand, at);
    }
    if (show) {
        // ActiveSelf still holds the result of an earlier frame, as ShowHand comes below. If the
        // window is open when the conditions first hold, the hand is still off and the step goes
        // on; ShowHand then turns it on, and the next update can end the step. A hand held back by
        // the manager does not count.
        if (WindowMgr::Instance().IsOpen(GuideUnlockBoat::kLevelWindow) && GuideHand != nullptr &&
            GuideHand->ActiveSelf())
            isOver = true;
        KeepInView(Goal->transform().Position(), {0.5f, 0.5f}, 80.0f);
    }
    m_show = show;
    ShowHand(show);
}

void GuideUnlockBoatNode::Over() { GiveBack(GuideHand); }

void GuideUnlockBoatNode2::Start() {
    engine::GameObject* last = nullptr;
    PlusUpgradeWindow* window =
        WindowMgr::Instance().IsOpen(GuideUnlockBoat::kLevelWindow) ? PlusUpgradeWindow::Instance() : nullptr;
    if (window != nullptr && window->CurActive != nullptr) {
        // Every row that can be bought takes the hand in turn: it ends on the last of them.
        for (const auto& row : window->CurActive->items)
            if (row != nullptr && row->CanUpgrede() && row->btnUp != nullptr) last = &row->btnUp->gameObject();
    }
    GuideHand = TakeHand("Guide", last, "Buy a tow boat");
    // The buy buttons stand at the rows' right ends: the caption goes below and to the left.
    PlaceCaption(GuideHand, {-250.0f, -110.0f});
    if (last == nullptr && GuideHand != nullptr) GuideHand->SetActive(false);
    EndOn(SendType::LVInfoUp);
    Listen(SendType::CloseWindow, [this](const SendArgs& args) {
        // The order matters: the argument is read only once it exists and is known to be a string.
        // Other windows closing leave the step running.
        if (args.empty() || args[0].type() != typeid(std::string) ||
            MsgArg<std::string>(args, 0) != GuideUnlockBoat::kLevelWindow)
            return;
        isOver = true;
        StopListening(SendType::CloseWindow);
        StopListening(SendType::LVInfoUp);
    });
}

void GuideUnlockBoatNode2::Over() {
    // Both listeners go, whichever message ended the node.
    StopListening(SendType::CloseWindow);
    StopListening(SendType::LVInfoUp);
    GiveBack(GuideHand);
}
