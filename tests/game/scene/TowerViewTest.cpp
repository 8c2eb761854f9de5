// The observation tower on screen: shown with a second canal, its deck model and hint by level, the lock
// screen and unlock button, visitor models walking and taking photos with a flash, coin labels, taps on
// the tower and the booth, collecting, and a switch to a fishing ground leaving nothing behind.
#include <any>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UISystem.h"
#include "game/frame/Send.h"
#include "game/harbour/TowobsMgr.h"
#include "game/progression/levelgroups/LVInfo.h"
#include "game/progression/levelgroups/LVMgr.h"
#include "game/progression/levelgroups/PlusUpgradeWindow.h"
#include "game/scene/FxEarnProxy.h"
#include "game/scene/ModelDistribute.h"
#include "game/scene/TowobsViewMgr.h"
#include "game/ui/GameWindows.h"
#include "game/ui/WindowMgr.h"
#include "tests/game/economy/MessageLog.h"
#include "tests/game/scene/HarbourWorld.h"

namespace {

// Drives the observation tower of factory 1 through real canals, taps and levels, or by writing
// its state directly, then compares the view with the tower's own lists. A step runs the economy,
// then the towers, then the views, so a check after it sees models drawn from that same frame's
// state. Visitors move from the coming walkers to the places in the tower and later to the leaving
// walkers, and the view keeps a model for each. One test leaves out the view update to imitate a
// fast-forward.
class TowerViewTest : public HarbourWorld {
  protected:
    void SetUp() override {
        HarbourWorld::SetUp();
        ConnectGameWindows();
        LVMgr::Instance().Init();
        TowobsMgr::Instance().Init();
        towerViews.Init();
    }
    // The tower's messages are unhooked before the levels are cleared.
    void TearDown() override {
        TowobsMgr::Instance().ClearMsg();
        LVMgr::Instance().Clear();
    }
    /// One frame of the game with the towers: the economy, the towers, then their views.
    void Step() {
        Frame();
        TowobsMgr::Instance().Update();
        towerViews.Update();
    }
    // Rounds to the nearest whole frame, so 15.1 s at 60 frames a second is 906 steps.
    void RunTowers(double seconds) {
        for (int i = 0, n = static_cast<int>(seconds / kDt + 0.5); i < n; ++i)
            Step();
    }
    /// Builds a canal as the overlay's confirm button does, which announces it.
    void Canal(int position) {
        FloorInfo& floor = Build(position);
        Send::SendMsg(SendType::FloorUnlock, {std::any(&floor)});
    }
    RoleModule& Tower() { return *TowobsMgr::Instance().GetRoleModuleByFactoryID(1); }
    RoleModuleView& View() { return *towerViews.CurView(); }
    /// Factory 1 with two canals and its tower opened through its unlock button.
    RoleModule& Open() {
        Canal(1);
        Canal(2);
        Step();
        engine::GameObject* button = towerViews.ObsTow->Find("Lock/UnlockUI/Canvas/btnUnlock");
        EXPECT_TRUE(button && button->ActiveInHierarchy());
        if (button) engine::ui::Tap(*button);
        Step();
        return Tower();
    }
    /// Makes every place but `place` taken and sends the walker nearest the tower up to it.
    std::shared_ptr<RoleInTowInfo> VisitorOn(int place) {
        RoleModule& tower = Tower();
        for (int t = 0; t < tower.TokenModule.Count(); ++t)
            tower.TokenModule.Token[static_cast<size_t>(t)] = t == place;
        tower.ComeInfos.back()->Process = tower.ComeInfos.back()->Length();
        Step();
        for (const auto& v : tower.RoleInTowInfos)
            if (v->token == place) return v;
        return nullptr;
    }
    // Matches by the identity of the info. The pointer belongs to the view's list, so it is good
    // only while that visitor is in the tower; null means it has no view.
    RoleInTowView* ViewOf(const std::shared_ptr<RoleInTowInfo>& info) {
        for (const auto& v : View().RoleInTowViews)
            if (v->roleInTowInfo == info) return v.get();
        return nullptr;
    }
    // Steps before it looks, and gives up with false after 1800 frames, 30 s at 60 a second, so a
    // stuck visitor fails the test and does not hang it.
    bool RunUntilTop(const RoleInTowInfo& visitor) {
        for (int i = 0; i < 60 * 30; ++i) {
            Step();
            if (!visitor.IsWalking()) return true;
        }
        return false;
    }
    // Counts direct children that are switched on and whose name starts with "Role". Models that
    // are switched off are left out.
    int VisitorModelsUnderTower() const {
        int n = 0;
        for (int i = 0; i < towerViews.ObsTow->ChildCount(); ++i) {
            const engine::GameObject* child = towerViews.ObsTow->GetChild(i);
            if (child->ActiveSelf() && child->Name().rfind("Role", 0) == 0) ++n;
        }
        return n;
    }

    TowobsViewMgr& towerViews = TowobsViewMgr::Instance();
};

TEST_F(TowerViewTest, TheTowerStandsWithASecondCanalAndShowsItsDeckModelAndHintByLevel) {
    Canal(1);
    Step();
    EXPECT_FALSE(towerViews.ObsTow->ActiveSelf()) << "a bare hill with one canal";
    Canal(2);
    Step();
    ASSERT_TRUE(towerViews.ObsTow->ActiveSelf());
    EXPECT_TRUE(View().LockRoot->ActiveSelf()) << "the building site while shut";
    EXPECT_FALSE(View().UnlockRoot->ActiveSelf());

    RoleModule& tower = Open();
    EXPECT_TRUE(tower.HasUnlock());
    EXPECT_FALSE(View().LockRoot->ActiveSelf());
    EXPECT_TRUE(View().UnlockRoot->ActiveSelf());
    EXPECT_EQ(View().RoleWalkViews.size(), 5u) << "the five walkers of the opening";

    struct Case {
        int level;
        const char* model;
        float hint;
    };
    // Levels only rise, so the rows go upward; level 3 is passed on the way to 4.
    for (const Case& c : {Case{2, "Layer_2", 60.0f}, Case{4, "Layer_4", 100.0f}}) {
        while (tower.DeckLevel() < c.level)
            tower.LayerNumLvinfo->Upgrade(true);
        Step();
        int shown = 0;
        for (engine::GameObject* layer : View().Layers.Alls) {
            shown += layer->ActiveSelf() ? 1 : 0;
            EXPECT_EQ(layer->ActiveSelf(), layer->Name() == c.model) << layer->Name();
        }
        // The comparison by name would also hold if no layer bore the expected name and all were
        // hidden; the count rules that out.
        EXPECT_EQ(shown, 1);
        EXPECT_FLOAT_EQ(View().TipTr->transform().LocalPosition().y, c.hint);
    }
}

TEST_F(TowerViewTest, WalkersShowTheirModelOnTheRoadWithoutTheirCamera) {
    RoleModule& tower = Open();
    ASSERT_FALSE(View().RoleWalkViews.empty());
    RunTowers(1.0);
    const RoleWalkView& walker = *View().RoleWalkViews.front();
    ASSERT_NE(walker.RoleModel, nullptr);
    EXPECT_EQ(walker.RoleModel->Name(), "Role" + std::to_string(walker.roleWalkInfo->ModleIndex) + "(Clone)");
    EXPECT_FLOAT_EQ(walker.RoleModel->transform().LocalScale().x, 3.0f);
    EXPECT_FALSE(walker.RoleModel->FindChildRecursive("Camera")->ActiveSelf());
    auto* anim = walker.RoleModel->GetComponent<engine::Animator>();
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->CurrentState(), "Wallk");
    // The road gives the position for the distance walked. The match holds because the view
    // updates after the tower within a step.
    const engine::Vec3 expected =
        walker.roleWalkInfo->moveHelp->GetByDistance(walker.roleWalkInfo->Process).position;
    EXPECT_LT(glm::length(walker.RoleModel->transform().Position() - expected), 0.01f);
    // One second after the opening nobody is up in the tower yet, so walkers coming and going
    // account for all the models.
    EXPECT_EQ(VisitorModelsUnderTower(), static_cast<int>(tower.ComeInfos.size() + tower.OutInfos.size()));
}

TEST_F(TowerViewTest, OnlyVisitorsOffTheFirstPlaceOfADeckFlashAtOnceAndEveryFifteenSeconds) {
    Open();
    struct Case {
        int place;
        bool flashes;
    };
    // Places 0 and 4 are each the first of a deck and must stay dark; place 5 is not. The same
    // open tower serves all three rows, with a new visitor each time.
    for (const Case& c : {Case{5, true}, Case{0, false}, Case{4, false}}) {
        SCOPED_TRACE(c.place);
        std::shared_ptr<RoleInTowInfo> visitor = VisitorOn(c.place);
        ASSERT_TRUE(visitor);
        RoleInTowView* view = ViewOf(visitor);
        ASSERT_NE(view, nullptr);
        // The camera is hidden on the road and appears once the visitor is in the tower.
        EXPECT_TRUE(view->RoleModel->FindChildRecursive("Camera")->ActiveSelf());
        ASSERT_TRUE(RunUntilTop(*visitor));
        EXPECT_EQ(view->animator->CurrentState(), "TakePhoto");
        EXPECT_EQ(view->flashCount, c.flashes ? 1 : 0) << "a photo on arrival";
        // Just past one interval: the photo on arrival and one more make 2. The next 15 s bring
        // the total to 30.1 s and the third flash. The view pointer is used throughout, so the
        // visitor must still be up there.
        RunTowers(15.1);
        EXPECT_EQ(view->flashCount, c.flashes ? 2 : 0);
        RunTowers(15.0);
        EXPECT_EQ(view->flashCount, c.flashes ? 3 : 0);
    }
}

TEST_F(TowerViewTest, APayingVisitorShowsItsCoinsTwentyUnitsTowardTheCamera) {
    RoleModule& tower = Open();
    FactoryMgr::Instance().GetFacotryInfoFromID(1)->FloorsPerSecondIncome = 80.0;
    std::shared_ptr<RoleInTowInfo> visitor = VisitorOn(2);
    ASSERT_TRUE(visitor);
    RoleInTowView* view = ViewOf(visitor);
    // Stops in the frame the visitor turns back, when its label is the newest one; 80 s is the
    // limit.
    for (int i = 0; i < 60 * 80 && !visitor->isBack; ++i)
        Step();
    ASSERT_TRUE(visitor->isBack);
    EXPECT_EQ(tower.StartCoinViewNum(), 1);
    ASSERT_FALSE(FxEarnProxy::Working().empty());
    const engine::GameObject& label = FxEarnProxy::Working().back()->gameObject();
    const engine::Vec3 forward = engine::Camera::Main()->gameObject().transform().Forward();
    const engine::Vec3 offset = label.transform().Position() - view->RoleModel->transform().Position();
    // The part of the offset that points against the camera's view is 20, and so is its whole
    // length, so the label is not shifted sideways.
    EXPECT_NEAR(glm::dot(offset, -forward), 20.0f, 0.5f);
    EXPECT_NEAR(glm::length(offset), 20.0f, 0.5f);
}

TEST_F(TowerViewTest, TapsOnTheBoothCollectAndOnTheTowerOpenItsLevelWindow) {
    RoleModule& tower = Open();
    tower.SetStoreMoney(900.0);
    tower.SetStartCoinViewNum(3);
    const double gold = CurrencyMgr::Instance().Gold();
    MessageLog log({SendType::CollectObsTowReward});
    towerViews.DealClick(towerViews.ObsTowReward);
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), gold + 900.0);
    EXPECT_EQ(log.Of(SendType::CollectObsTowReward).size(), 1u);

    struct Case {
        int level;
        float zoom; // 80, 90 and 100 steps of the camera's zoom
    };
    // The expected zoom is 1.6 times the step count: 80 gives 128, 90 gives 144 and 100 gives 160.
    // The deck level cannot be lowered, so the rows go upward.
    for (const Case& c : {Case{1, 128.0f}, Case{2, 144.0f}, Case{3, 160.0f}}) {
        while (tower.DeckLevel() < c.level)
            tower.LayerNumLvinfo->Upgrade(true);
        towerViews.DealClick(towerViews.ObsTowCollider);
        ASSERT_TRUE(WindowMgr::Instance().IsOpen("PlusUpgradeWindow")) << c.level;
        PlusUpgradeWindow* window = PlusUpgradeWindow::Instance();
        EXPECT_EQ(window->lVInfoGroup, tower.lVInfoGroup);
        EXPECT_EQ(window->FocusGoal, towerViews.ObsTowCenter);
        EXPECT_EQ(window->FocuseAtPos, engine::Vec2(0.5f, 0.55f));
        EXPECT_FLOAT_EQ(window->FixFOX, c.zoom);
        EXPECT_EQ(window->title->Text(), "Observation Deck");
        // Closed and stepped in each round, so the next tap has to open the window anew with the
        // new level's zoom.
        WindowMgr::Instance().CloseWindow("PlusUpgradeWindow");
        Step();
    }
    // The collection above is still in the log, so it is emptied before the tap that must add
    // nothing.
    log.sent.clear();
    towerViews.DealClick(nullptr);
    EXPECT_TRUE(log.sent.empty()) << "a tap elsewhere does nothing to the tower";
}

TEST_F(TowerViewTest, TheStoreShowsItsPilesDiamondsAndCoinsAndItsButtonCollects) {
    RoleModule& tower = Open();
    // Written straight into the tower, so the view shows nothing of it until the next step.
    tower.SetStoreMoney(12345.0);
    tower.SetHasStoreDiamondNum(3);
    tower.SetStartCoinViewNum(4);
    Step();
    EXPECT_EQ(View().moneyView.logNum, 4);
    EXPECT_EQ(View().diamondView.logNum, 3);
    // Four piles are the indices 0 to 3, so the one at 4 is the first that must be hidden.
    EXPECT_TRUE(View().moneyView.Alls[3]->ActiveSelf());
    EXPECT_FALSE(View().moneyView.Alls[4]->ActiveSelf());
    // 12345 is 12.345 thousand, cut to two decimals and not rounded up.
    EXPECT_EQ(View().CoinNum->Text(), "12.34K");
    EXPECT_EQ(View().DiamondNum->Text(), "3");
    engine::ui::Tap(View().btnCollect->gameObject());
    Step();
    EXPECT_EQ(tower.StoreMoney(), 0.0);
    EXPECT_EQ(View().moneyView.logNum, 0);
    EXPECT_EQ(View().CoinNum->Text(), "0");
}

TEST_F(TowerViewTest, SwitchingToAFishingGroundHidesTheTowerAndGivesBackEveryVisitor) {
    Open();
    RunTowers(80.0);
    // Without visitors on the road and in the tower, the zero counts after the switch would prove
    // nothing.
    ASSERT_FALSE(Tower().RoleInTowInfos.empty());
    ASSERT_GT(VisitorModelsUnderTower(), 0);
    views.SwitchFactoryNow(2);
    Step();
    EXPECT_FALSE(towerViews.ObsTow->ActiveSelf());
    EXPECT_EQ(VisitorModelsUnderTower(), 0);
    // The view drops its lists while the tower keeps its visitors, and the way back rebuilds from
    // those. Tower() names factory 1, so it reads the same tower whichever factory is on screen.
    EXPECT_TRUE(View().RoleWalkViews.empty() && View().RoleInTowViews.empty());
    views.SwitchFactoryNow(1);
    Step();
    EXPECT_TRUE(towerViews.ObsTow->ActiveSelf());
    EXPECT_EQ(View().RoleInTowViews.size(), Tower().RoleInTowInfos.size()) << "built again from the tower";
}

TEST_F(TowerViewTest, AfterAWorldResetTheTowerIsShutAndHoldsNoVisitorModels) {
    Open();
    RunTowers(80.0);
    ASSERT_GT(VisitorModelsUnderTower(), 0);
    // The reset's own order: the towers, then the levels, then the announcement.
    TowobsMgr::Instance().Reset();
    LVMgr::Instance().ResetAll();
    Send::SendMsg(SendType::ResetWorldOver);
    Step();
    EXPECT_EQ(VisitorModelsUnderTower(), 0);
    // The levels are gone but the canals remain, so the view falls back to the building site and
    // not to the bare hill.
    EXPECT_FALSE(View().UnlockRoot->ActiveSelf());
    EXPECT_TRUE(View().LockRoot->ActiveSelf()) << "two canals still stand: the site waits to be opened again";
}

// A fast-forward rests the views while the tower keeps receiving visitors: the models of those who have
// left are given back as new ones come, not kept (and animated) until the harbour is looked at again.
TEST_F(TowerViewTest, VisitorsWhoLeftDuringAFastForwardGiveBackTheirModels) {
    RoleModule& tower = Open();
    // 36000 frames in which the tower takes in and lets go visitors without one view update.
    for (int i = 0; i < 60 * 600; ++i) { // ten minutes with the views resting
        Frame();
        TowobsMgr::Instance().Update();
    }
    const int present = static_cast<int>(tower.ComeInfos.size() + tower.OutInfos.size() + tower.RoleInTowInfos.size());
    ASSERT_GT(present, 0);
    // Models are given back when someone new arrives, so those who left after the last arrival may
    // still hold theirs. Two is the room left for them; without the giving back the count would
    // grow with every visitor.
    EXPECT_LE(VisitorModelsUnderTower(), present + 2) << "at most the ones who left since the last arrival";
    Step();
    EXPECT_EQ(VisitorModelsUnderTower(), present) << "looked at again, the tower shows exactly who is there";
}

TEST_F(TowerViewTest, EveryVisitorModelWalksTakesPhotosAndCarriesAFlash) {
    // Models are numbered from 1 to 10. The walker and visitor views play these two states by name
    // and look for the camera in the model, so a model lacking one would fail only when it
    // happened to be picked.
    for (int i = 1; i <= 10; ++i) {
        engine::GameObject* model = ModelDistribute::Instance().GetRoleModel(i);
        ASSERT_NE(model, nullptr) << i;
        auto* anim = model->GetComponent<engine::Animator>();
        ASSERT_NE(anim, nullptr) << i;
        EXPECT_TRUE(anim->HasState("Wallk") && anim->HasState("TakePhoto")) << i;
        engine::GameObject* camera = model->FindChildRecursive("Camera");
        ASSERT_NE(camera, nullptr) << i;
        EXPECT_NE(camera->GetComponentInChildren<engine::ParticleSystem>(true), nullptr) << i;
        // Each model came from the pool and goes back before the next is taken.
        ObjectPool::Instance().Recycle(model, true);
    }
    // No canal is built here, so the tower's object must exist from Init on, shown or not. A
    // renamed or moved node is reported with its path.
    for (const char* path :
         {"Unlock", "Lock", "Unlock/Layers/Layer_4", "Unlock/RewardClick", "Unlock/Reward Pack/Store",
          "Unlock/Reward Pack/CollectionFX", "Unlock/Diamonds", "Unlock/Hint", "UnlockFX", "LevelUp",
          "ObservationDeckCenter", "Unlock/Fishing groundUI/Canvas/btnCollect"})
        EXPECT_NE(towerViews.ObsTow->Find(path), nullptr) << path;
}

} // namespace
