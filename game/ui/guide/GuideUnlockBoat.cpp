#include "game/ui/guide/GuideUnlockBoat.h"

#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/FactoryMgr.h"
#include "game/harbour/BoatModule.h"
#include "game/harbour/BoatModulesMgr.h"
#include "game/scene/FactoryView.h"
#include "game/scene/FactoryViewMgr.h"
#include "game/scene/coordinateTool.h"
#include "game/ui/BaseWindow.h"
#include "game/ui/WindowMgr.h"
#include "game/ui/guide/GuideChainMgr.h"
#include "game/ui/guide/GuideScene.h"
#include "game/ui/guide/GuideUpFloor.h"

GuideUnlockBoat::GuideUnlockBoat() : GuideChain(ClassName) {
    guideChain.push_back(std::make_unique<GuideUnlockBoatNode>());
    guideChain.push_back(std::make_unique<GuideUnlockBoatNode2>());
}

void GuideUnlockBoat::DOListen() {
    if (FactoryMgr::Instance().CurFactoryID() == 1) LinkToMgr();
}

void GuideUnlockBoatNode::Start() {
    engine::GameObject* canvas = GuideScene::NormalCanvas();
    GuideHand = TakeHand("Guide", canvas, "Tap the pier: tow boats pull your boats up faster");
    ShowHand(false);
    Belong = canvas != nullptr ? canvas->GetComponent<engine::ui::RectTransform>() : nullptr;
    Seecamera = GuideScene::GameCamera();
    Atcamera = nullptr; // the interface is drawn in screen space
    boatModules = BoatModulesMgr::Instance().GetBoatModulesByFactoryID(FactoryMgr::Instance().CurFactoryID());
}

void GuideUnlockBoatNode::Update() {
    // The pier stands in the factory model on show; after a factory switch it is looked up again.
    SampleView::FactoryView* factory = SampleView::FactoryViewMgr::Instance().CurrentFactoryView();
    Goal = factory != nullptr && factory->ItemGO != nullptr ? factory->ItemGO->Find("Environment/Pier") : nullptr;
    if (Seecamera == nullptr) Seecamera = GuideScene::GameCamera();
    bool show = FactoryMgr::Instance().CurFactoryID() == 1 && boatModules != nullptr && boatModules->HasAnyCanlvUp() &&
                GuideChainMgr::isGuideOver<GuideUpFloor>() && Goal != nullptr;
    if (show && !m_windowChecked) {
        // A pier that opens no window cannot be taught; the hand would hold the camera for nothing.
        m_windowChecked = true;
        m_windowExists = WindowMgr::Instance().GetWindow(GuideUnlockBoat::kLevelWindow) != nullptr;
        if (!m_windowExists) engine::LogInfo("GuideUnlockBoatNode: no level window, the pier hand waits");
    }
    show = show && m_windowExists;
    if (GuideHand != nullptr && Goal != nullptr && Belong != nullptr && Seecamera != nullptr) {
        const glm::vec2 at = coordinateTool::World2GUI(Goal->transform().Position(), Belong, Seecamera, Atcamera);
        GuideScene::PlaceOnCanvas(GuideHand, at);
    }
    if (show) {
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
    if (BaseWindow* window = WindowMgr::Instance().GetWindow(GuideUnlockBoat::kLevelWindow)) {
        // Every row of the open panel that can be bought; the hand ends on the last of them.
        std::function<void(engine::GameObject*)> walk = [&](engine::GameObject* o) {
            if (o == nullptr || !o->ActiveInHierarchy()) return;
            if (o->Name() == "btnUp")
                if (auto* button = o->GetComponent<engine::ui::Button>(); button != nullptr && button->Interactable())
                    last = o;
            for (int i = 0; i < o->ChildCount(); ++i) walk(o->GetChild(i));
        };
        walk(&window->gameObject());
    }
    GuideHand = TakeHand("Guide", last, "Buy a tow boat");
    if (last == nullptr && GuideHand != nullptr) GuideHand->SetActive(false);
    EndOn(SendType::LVInfoUp);
    Listen(SendType::CloseWindow, [this](const SendArgs& args) {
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
