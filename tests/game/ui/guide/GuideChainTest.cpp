// The tutorial on a new game in the real game: which chains link, whose hand shows, the first launch's
// four steps with the hold-to-speed button, the collect and pier chains, and what stays away meanwhile.
#include "../HudGameRig.h"

#include <algorithm>

#include "engine/anim/TrailRenderer.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/ProductInfo.h"
#include "game/frame/LocalSave.h"
#include "game/frame/Send.h"
#include "game/progression/collection/IllustrationsMgr.h"
#include "game/scene/CameraDragCTR.h"
#include "game/scene/PlayerInputMgr.h"
#include "game/progression/levelgroups/LVInfo.h"
#include "game/progression/levelgroups/LVMgr.h"
#include "game/progression/settings/RateMgr.h"
#include "game/services/MyAdManager.h"
#include "engine/ui/Canvas.h"
#include "game/ui/guide/GuideChainMgr.h"

namespace {

class GuideChainTest : public HudGameRig {
  protected:
    bool PlayedTheTutorial() const override { return false; }

    static GuideChainMgr& Guide() { return GuideChainMgr::Instance(); }
    static bool Linked(const char* chain) {
        const auto& running = Guide().ActiverGuideChains;
        return std::any_of(running.begin(), running.end(),
                           [chain](const GuideChain* c) { return c->LogOverKey == chain; });
    }
    static GuideNode* Node(const char* chain) {
        GuideChain* c = Guide().FindChain(chain);
        return c != nullptr ? c->CurGuideNode : nullptr;
    }
    static std::string NodeName(const char* chain) {
        GuideNode* n = Node(chain);
        return n != nullptr ? n->Name() : "";
    }
    static bool HandShown(const char* chain) {
        GuideNode* n = Node(chain);
        return n != nullptr && n->Hand() != nullptr && n->Hand()->ActiveInHierarchy();
    }
    /// Runs frames until `done` holds, at most `seconds`; false when it never did.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        for (double t = 0; t < seconds; t += kDt) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    /// One frame with the finger fed to the input as the platform feeds it at the start of a frame.
    void InputFrame(const std::function<void(engine::Input&)>& feed) {
        engine::Input::Get().BeginFrame();
        feed(engine::Input::Get());
        Frame();
    }
    int LogCount(const std::string& text) const {
        const auto& lines = log.Lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const auto& l) { return l.text == text; }));
    }

    engine::MemoryLogSink log;
};

TEST_F(GuideChainTest, ANewGameLinksTheFirstFactoryChainsAndOnlyTheBuildHandShows) {
    // Within a second of play the hand is on the build button; the harbour takes no taps.
    EXPECT_TRUE(Linked(GuideClickFreeUnlock::ClassName));
    EXPECT_TRUE(Linked(GuideUpFloor::ClassName));
    EXPECT_TRUE(Linked(GuideUnlockBoat::ClassName));
    EXPECT_FALSE(Linked(GuideClickCollect::ClassName)) << "it waits for the first coins";
    EXPECT_EQ(NodeName(GuideClickFreeUnlock::ClassName), "GuideClickFreeUnlockNode");
    ASSERT_TRUE(HandShown(GuideClickFreeUnlock::ClassName));
    EXPECT_TRUE(Node(GuideClickFreeUnlock::ClassName)->Hand()->IsChildOf(*Obj(kBuild)));
    EXPECT_FALSE(HandShown(GuideUpFloor::ClassName));
    EXPECT_FALSE(HandShown(GuideUnlockBoat::ClassName));
    EXPECT_EQ(PlayerInputMgr::Instance().CurState(), PlayerInputMgr::Instance().LogState[PlayerInputEnum::BlockInput].get());
    EXPECT_TRUE(Guide().IsGuiding());
    EXPECT_TRUE(Guide().SteersCamera());
}

TEST_F(GuideChainTest, TheFirstLaunchChainBuildsFillsTheLockSpeedsABoatAndZoomsThenGivesTheHarbourBack) {
    ASSERT_TRUE(Tap(kBuild));
    Frame();
    Frame();
    EXPECT_EQ(NodeName(GuideClickFreeUnlock::ClassName), "GuideClickFreeUnlockNode1_1");
    EXPECT_FALSE(Shown("MainWindow/Root/BG/btnCollect")) << "the HUD's buttons wait for the end of the chain";
    // The first chamber is emptied and fills again in view.
    EXPECT_LT(Floor(0).waterLevelInfos[1]->LocalWaterLevel(), 0.0f);
    ASSERT_TRUE(RunUntil([] { return NodeName(GuideClickFreeUnlock::ClassName) == "GuideClickFreeUnlockNode2"; }, 30.0));
    EXPECT_GT(Floor(0).waterLevelInfos[1]->LocalWaterLevel(), 0.8f);

    // The hold button: find the moment the boat sails freely, then compare a frame held with one not.
    auto* node = dynamic_cast<GuideClickFreeUnlockNode2*>(Node(GuideClickFreeUnlock::ClassName));
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(RunUntil([&] { return node->info != nullptr; }, 10.0));
    // The rig draws nothing, so the canvas lays the new button out only when asked.
    node->btnRect->ApplyLayout();
    const engine::RectF button = node->btnRect->ScreenRect().value();
    const engine::ScreenPoint at(button.x + button.w / 2, button.y + button.h / 2);
    float last = node->info->Progress;
    auto step = [&](const std::function<void(engine::Input&)>& feed) {
        InputFrame(feed);
        const float moved = node->info->Progress - last;
        last = node->info->Progress;
        return moved;
    };
    float before = 0.0f;
    ASSERT_TRUE(RunUntil([&] {
        const float m = step([](engine::Input&) {});
        const bool steady = m > 0.0f && std::abs(m - before) < 1e-3f;
        before = m;
        return steady;
    }, 20.0)) << "the boat never sailed freely";
    const float free = step([](engine::Input&) {});
    const float pressed = step([&](engine::Input& in) { in.TouchDown(1, at); });
    const float held = step([](engine::Input&) {});
    // Each held frame steps the boat twice: its own step and one more at multiplier 2 and the node's speed.
    const float extra = static_cast<float>(kDt) * 2.0f * node->Speed;
    EXPECT_NEAR(pressed, free + extra, 0.05f * free);
    EXPECT_NEAR(held, free + extra, 0.05f * free);
    EXPECT_FALSE(node->Hand()->ActiveSelf()) << "the hand has done its job once the button is found";
    ASSERT_NE(node->SpeedUpFX, nullptr);
    EXPECT_TRUE(node->SpeedUpFX->Enabled());
    step([&](engine::Input& in) { in.TouchUp(1, at); });
    EXPECT_FALSE(node->SpeedUpFX->Enabled()) << "the trail stops at once on release";
    EXPECT_EQ(node->SpeedUpFX->PointCount(), 0);
    EXPECT_NEAR(step([](engine::Input&) {}), free, 0.05f * free);

    // Held on, the boat reaches the end of its canal and the zoom hint follows.
    InputFrame([&](engine::Input& in) { in.TouchDown(1, at); });
    ASSERT_TRUE(RunUntil([] { return NodeName(GuideClickFreeUnlock::ClassName) == "GuideClickFreeUnlockNode3"; }, 60.0));
    EXPECT_TRUE(HandShown(GuideClickFreeUnlock::ClassName));
    InputFrame([&](engine::Input& in) { in.TouchUp(1, at); });
    InputFrame([](engine::Input& in) { in.Wheel(-3.0f); });
    ASSERT_TRUE(RunUntil([] { return !Linked(GuideClickFreeUnlock::ClassName); }, 3.0));

    EXPECT_TRUE(GuideChainMgr::isGuideOver<GuideClickFreeUnlock>());
    EXPECT_EQ(store->GetInt(GuideClickFreeUnlock::ClassName), 1);
    EXPECT_EQ(PlayerInputMgr::Instance().CurState(), PlayerInputMgr::Instance().LogState[PlayerInputEnum::GameInput].get());
    EXPECT_TRUE(Shown("MainWindow/Root/BG/btnCollect"));
    EXPECT_TRUE(Shown(Badge(1)));
}

TEST_F(GuideChainTest, LaterHandsWaitForTheFirstLaunchAndTheCollectHandEndsOnTheCollect) {
    // The first coins link the collect chain a frame later; its hand waits while the first chain guides.
    ASSERT_TRUE(Tap(kBuild));
    ASSERT_TRUE(RunUntil([] { return Linked(GuideClickCollect::ClassName); }, 60.0));
    EXPECT_FALSE(HandShown(GuideClickCollect::ClassName));
    Guide().Skip(GuideClickFreeUnlock::ClassName);
    Frame();
    Frame();
    EXPECT_TRUE(HandShown(GuideClickCollect::ClassName));
    EXPECT_FALSE(HandShown(GuideUpFloor::ClassName)) << "one hand at a time";
    // A dialog over the HUD holds the hand back until it closes.
    WindowMgr::Instance().OpenWindow("SettingWindow");
    Run(0.5);
    EXPECT_FALSE(HandShown(GuideClickCollect::ClassName));
    EXPECT_FALSE(Guide().IsGuiding());
    WindowMgr::Instance().CloseWindow("SettingWindow");
    Run(0.5);
    EXPECT_TRUE(HandShown(GuideClickCollect::ClassName));
    ASSERT_TRUE(Tap("MainWindow/Root/BG/btnCollect"));
    Frame();
    EXPECT_FALSE(Linked(GuideClickCollect::ClassName));
    EXPECT_TRUE(GuideChainMgr::isGuideOver<GuideClickCollect>());
    // Later coins never bring it back.
    Send::SendMsg(SendType::FactoryCoinChange);
    Run(0.2);
    EXPECT_FALSE(Linked(GuideClickCollect::ClassName));

    // The floor hand shows once canal 1 can be levelled: on its badge, then on its level-up button.
    CurrencyMgr::Instance().SetGold(1e6);
    Run(0.2);
    EXPECT_EQ(NodeName(GuideUpFloor::ClassName), "GuideUpFloorNode");
    EXPECT_TRUE(HandShown(GuideUpFloor::ClassName));
    ASSERT_TRUE(Tap(Badge(1)));
    ASSERT_TRUE(RunUntil([] { return NodeName(GuideUpFloor::ClassName) == "GuideUpFloorNode2"; }, 2.0));
    EXPECT_TRUE(Node(GuideUpFloor::ClassName)->Hand()->IsChildOf(*Obj(Panel(1) + "/btnUpgrade")));
    ASSERT_TRUE(Tap(Panel(1) + "/btnUpgrade"));
    Frame();
    EXPECT_TRUE(GuideChainMgr::isGuideOver<GuideUpFloor>());
}

TEST_F(GuideChainTest, NoOfferTipOrInterstitialInterruptsAGuidingHand) {
    ASSERT_TRUE(Guide().IsGuiding());
    Send::SendMsg(SendType::ShowFlyReward);
    Run(1.0);
    EXPECT_FALSE(Shown("MainWindow/Root/FlyReward"));
    MyAdManager::Instance().ShowInterstitialAD();
    EXPECT_EQ(LogCount("Skip Inter, the tutorial is guiding"), 1);
    RateMgr::Instance().ShowRateWindow(1, 15);
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("RateWindow"));
    EXPECT_EQ(LogCount("Rate prompt skipped: the tutorial is guiding"), 1);
}

TEST_F(GuideChainTest, AnOpeningPanelLeavesTheCameraToTheGuide) {
    Guide().SkipAll();
    ASSERT_TRUE(Tap(kBuild));
    Run(0.5);
    // A panel that would bring the camera along, opened while a node keeps the camera on its own goal.
    auto* canvas = Obj("WorldUI/Floor1Main")->GetComponent<engine::ui::Canvas>();
    Send::SendMsg(SendType::CameraFocus, {std::any(canvas->WorldPoint()), std::any(engine::Vec2(0.5f, 0.02f))});
    Run(2.0);
    const engine::Vec3 goal = CameraDragCTR::Instance().targetPos;
    ASSERT_TRUE(Tap(Badge(1)));
    for (double t = 0; t < 1.0; t += kDt) {
        Guide().NoteCameraSteered();
        Frame();
    }
    ASSERT_TRUE(FloorOverlay(0)->CurState);
    EXPECT_NEAR(CameraDragCTR::Instance().targetPos.z, goal.z, 1e-3f) << "the panel did not pull the camera";
}

TEST_F(GuideChainTest, TwoCanalsWithinTenSecondsLinkTheCollectionChainOnce) {
    Guide().Skip(GuideClickFreeUnlock::ClassName);
    ASSERT_TRUE(Tap(kBuild));
    Run(0.2);
    ASSERT_FALSE(IllustrationsMgr::Instance().HasAnyCanUnlock());
    ASSERT_TRUE(Guide().FindChain(GuideUnlockFloorBoat::ClassName)->IsListening());
    CurrencyMgr::Instance().SetDiamond(1e6);
    ASSERT_TRUE(IllustrationsMgr::Instance().HasAnyCanUnlock());
    Send::SendMsg(SendType::FloorUnlock);
    Run(4.0);
    Send::SendMsg(SendType::FloorUnlock);
    Run(5.0);
    EXPECT_FALSE(Linked(GuideUnlockFloorBoat::ClassName)) << "ten seconds first";
    Run(1.5);
    EXPECT_TRUE(Linked(GuideUnlockFloorBoat::ClassName));
    Run(5.0);
    EXPECT_EQ(LogCount(std::string(GuideUnlockFloorBoat::ClassName) + "开始引导"), 1);
    EXPECT_FALSE(Guide().FindChain(GuideUnlockFloorBoat::ClassName)->IsListening());
}

TEST_F(GuideChainTest, ThePierStepEndsOnItsWindowClosingOrABuyButNotOnAnotherWindow) {
    GuideUnlockBoatNode2 node;
    node.Start();
    const std::pair<const char*, bool> closes[] = {{"SettingWindow", false}, {"CEOWindow", false},
                                                    {GuideUnlockBoat::kLevelWindow, true}};
    for (auto [window, ends] : closes) {
        Send::SendMsg(SendType::CloseWindow, {std::any(std::string(window))});
        EXPECT_EQ(node.IsOver(), ends) << window;
    }
    node.Over();
    GuideUnlockBoatNode2 bought;
    bought.Start();
    LVInfo* towBoats = LVMgr::Instance().GetLVInfo(1, LVProfitType::TowBoad_Num);
    ASSERT_NE(towBoats, nullptr);
    towBoats->Upgrade(false);
    EXPECT_TRUE(bought.IsOver());
    bought.Over();
}

} // namespace
