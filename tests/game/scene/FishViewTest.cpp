// The fishing ground on screen: machines catching fish by their animation, ships and their crates, the
// store's piles and labels, the lock screen, collecting, and nothing of it left behind on another factory.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "game/harbour/FishInfo.h"
#include "game/harbour/FishLineData.h"
#include "game/harbour/FishModule.h"
#include "game/harbour/FishModuleMgr.h"
#include "game/harbour/FishShip.h"
#include "game/harbour/ShipCall.h"
#include "game/progression/levelgroups/LVMgr.h"
#include "game/progression/levelgroups/PlusUpgradeItem.h"
#include "game/progression/levelgroups/PlusUpgreadePanal.h"
#include "game/progression/levelgroups/PlusUpgradeWindow.h"
#include "game/ui/GameWindows.h"
#include "game/ui/WindowMgr.h"
#include "game/scene/AccumulationView.h"
#include "game/scene/FishBoxFiew.h"
#include "game/scene/FishMachineView.h"
#include "game/scene/FishModuleView.h"
#include "game/scene/FishView.h"
#include "game/scene/FishViewMuduleMgr.h"
#include "game/scene/ModelDistribute.h"
#include "game/scene/ShipCallView.h"
#include "game/scene/ShipView.h"
#include "tests/game/economy/MessageLog.h"
#include "tests/game/scene/HarbourWorld.h"

namespace {

// Puts the fishing simulation, its views and the level windows on top of the harbour world. The
// helpers keep no state: each fetches the current singleton object when called, and View() gives
// null while no fishing view is on screen, so a pointer taken before Show must not be used after
// it.
class FishViewTest : public HarbourWorld {
  protected:
    // The base runs first because it installs the store and the clock, loads the tables and starts
    // the economy. The fish modules are then started before the views that show them.
    void SetUp() override {
        HarbourWorld::SetUp();
        ConnectGameWindows();
        LVMgr::Instance().Init();
        FishModuleMgr::Instance().Init();
        FishViewMuduleMgr::Instance().Init();
    }
    /// A frame in the driver's order, with the animators that drive the machines.
    void FishFrame() {
        // Modules step before views, so the views draw the fish and ships of this same frame. The
        // animators come last, so what they set off after that is met by the module and view
        // updates of the next frame.
        Frame();
        FishModuleMgr::Instance().Update();
        FishViewMuduleMgr::Instance().Update();
        engine::AnimationSystem::Get().Update(kDt, kDt);
    }
    void FishRun(double seconds) {
        // Adding 0.5 rounds to the nearest frame. As a float, kDt is slightly more than 1/60, so
        // 1.1 seconds divides to just under 66 and plain truncation would run only 65 frames.
        for (int i = 0, n = static_cast<int>(seconds / kDt + 0.5); i < n; ++i) FishFrame();
    }
    // The condition is tested after each frame, so at least one frame runs even if it already
    // held. False means that the time ran out; on success the scene stays as it was in the first
    // frame that met the condition.
    bool FishRunUntil(double seconds, const std::function<bool()>& done) {
        for (int i = 0, n = static_cast<int>(seconds / kDt + 0.5); i < n; ++i) {
            FishFrame();
            if (done()) return true;
        }
        return false;
    }
    /// Builds a floor of the factory on screen and confirms it, as the overlay's button announces it.
    void Open(int position) {
        // Build changes only the floor of the current factory, so the announcement is sent
        // separately. The message holds a FloorInfo pointer, and a receiver has to cast to exactly
        // that type.
        FloorInfo& floor = Build(position);
        Send::SendMsg(SendType::FloorUnlock, {std::any(&floor)});
    }
    void Show(int factoryID) {
        // One full frame follows the switch, so the modules and views have been updated once
        // before a test looks at them.
        views.SwitchFactoryNow(factoryID);
        FishFrame();
    }
    /// Factory 2 on screen with two floors and its fishing ground bought.
    FishModule& OpenFishing() {
        // The factory has to be on screen first, because Open builds on the current factory. Both
        // floors are needed before the ground appears, and only then is it bought through its
        // view.
        Show(2);
        Open(1);
        Open(2);
        FishModule& module = Fish();
        View()->CallUnlock();
        EXPECT_TRUE(module.HasUnlock());
        return module;
    }
    FishModule& Fish(int id = 2) { return *FishModuleMgr::Instance().GetFishMachineModuleByFactoryID(id); }
    FishModuleView* View() { return FishViewMuduleMgr::Instance().CurView(); }
    engine::GameObject* Ground() { return FishViewMuduleMgr::Instance().ObsTow; }
    /// Active objects in the scene whose name starts with `prefix`.
    static int ActiveModels(const std::string& prefix) {
        int n = 0;
        // A hidden object ends the walk for its whole branch, so active children under an inactive
        // parent are not counted. A match does not end it, so matching children of a matching
        // object count as well. Comparing at position 0 makes this a true prefix test: "Coins_"
        // counts each pile whatever follows the underscore.
        std::function<void(const engine::GameObject&)> walk = [&](const engine::GameObject& o) {
            if (!o.ActiveInHierarchy()) return;
            if (o.Name().rfind(prefix, 0) == 0) ++n;
            for (int i = 0; i < o.ChildCount(); ++i) walk(*o.GetChild(i));
        };
        walk(engine::Scene::Instance().Root());
        return n;
    }
};

TEST_F(FishViewTest, TheFishingGroundShowsOnceTwoFloorsAreOpenWithItsLockScreenUntilBought) {
    Show(2);
    ASSERT_NE(View(), nullptr);
    ASSERT_NE(Ground(), nullptr);
    EXPECT_FALSE(Ground()->ActiveSelf()) << "no floor open yet";
    // One open floor is checked as well as none, which pins the threshold at exactly two.
    Open(1);
    FishFrame();
    EXPECT_FALSE(Ground()->ActiveSelf());
    Open(2);
    FishFrame();
    EXPECT_TRUE(Ground()->ActiveSelf());
    EXPECT_TRUE(View()->LockUIRoot->ActiveSelf());
    EXPECT_FALSE(View()->UnlockRoot->ActiveSelf());
    // No frame runs between the purchase and the checks, so the lock screen and the unlocked part
    // must swap within the call itself.
    View()->CallUnlock();
    EXPECT_FALSE(View()->LockUIRoot->ActiveSelf());
    EXPECT_TRUE(View()->UnlockRoot->ActiveSelf());
    std::vector<bool> spots;
    for (const auto& m : View()->FishMachineViews) spots.push_back(m->Root->ActiveSelf());
    // Comparing the whole list also fixes the number of machine spots at four, with only the first
    // one showing after the purchase.
    EXPECT_EQ(spots, (std::vector<bool>{true, false, false, false}));
}

TEST_F(FishViewTest, AWorkingMachineCatchesFishByItsAnimationAndTheyReachTheDock) {
    FishModule& fish = OpenFishing();
    ASSERT_TRUE(FishRunUntil(10.0, [&] { return !fish.fishInfos.empty(); })) << "the net crane drops its catch";
    EXPECT_EQ(fish.fishInfos.front()->LineIndex, 0);
    // Checked in the very frame in which the first fish turned up, so a view that came late would
    // fail here.
    EXPECT_EQ(View()->fishViews.size(), fish.fishInfos.size());
    EXPECT_GT(ActiveModels("Fish_1_Normal"), 0);
    EXPECT_EQ(ActiveModels("Fish_2_Normal"), 0) << "the second machine is not bought";
    ASSERT_TRUE(FishRunUntil(60.0, [&] { return fish.fishStore.Count() > 0 || !fish.FishShips.empty(); }));
    FishRun(60.0);
    // A machine catches three fish a cycle; their models follow them and go back to the pool on arrival.
    EXPECT_GT(fish.fishStore.Count() + fish.FishShips.size(), 1u);
    // After a minute of catches and arrivals, an equal count shows both that no swimming fish
    // lacks a model and that no arrived fish left one active.
    EXPECT_EQ(static_cast<size_t>(ActiveModels("Fish_1_Normal")), fish.fishInfos.size());
}

TEST_F(FishViewTest, AShipLoadingWhenTheViewIsBuiltShowsItsCratesAndTheFishOnTheirWay) {
    FishModule& fish = OpenFishing();
    // Leaving the factory drops its view while the module, its ships and the reference taken to
    // them live on. The loading state below is thus set up with no view watching.
    Show(1);
    FishShip& ship = *fish.FishShips.front();
    ship.stateMachine.ChangeState(std::make_unique<ShipCall>(&ship));
    // The state was moved into the machine, so it is fetched back from there. The cast holds
    // because ShipCall was set on the line before.
    auto* call = static_cast<ShipCall*>(ship.stateMachine.CurState());
    call->store = 5;
    // Two boxes start at different indices of the path to the ship. With the five already stored,
    // the deck must end at seven.
    for (int i = 0; i < 2; ++i) call->fishToShipInfos.push_back(std::make_shared<FishInfo>(FishLineData::Instance().ToShip.get(), i));
    Show(2); // factory 1 was on screen: the view is built now, mid-loading
    ASSERT_EQ(View()->ShipViews.size(), 1u);
    ShipView& shipView = *View()->ShipViews[0];
    EXPECT_EQ(shipView.ViewMachine.CurStateViewName(), "ShipCall");
    EXPECT_EQ(shipView.ShownBoxes(), 5);
    EXPECT_EQ(ActiveModels("Box_5"), 2);
    // The boxes land one by one, each lighting the next place on deck.
    ASSERT_TRUE(FishRunUntil(10.0, [&] { return call->store == 7; }));
    // The count may reach seven after the views have had their turn, so one more frame lets them
    // catch up before the deck is read.
    FishFrame();
    EXPECT_EQ(shipView.ShownBoxes(), 7);
    EXPECT_EQ(ActiveModels("Box_5"), 0);
}

TEST_F(FishViewTest, TheOnlyFishFlyingToAShipGetsABox) {
    FishModule& fish = OpenFishing();
    FishShip& ship = *fish.FishShips.front();
    ship.stateMachine.ChangeState(std::make_unique<ShipCall>(&ship));
    FishFrame();
    // The store is filled by hand straight after the ship starts loading, so exactly one fish can
    // be on its way. A view that handles only the second and later fish would show no box here.
    fish.fishStore.PushFish(3);
    FishFrame();
    FishFrame();
    auto* call = static_cast<ShipCall*>(ship.stateMachine.CurState());
    ASSERT_EQ(call->fishToShipInfos.size(), 1u);
    EXPECT_EQ(ActiveModels("Box_5"), 1);
}

TEST_F(FishViewTest, TheStoreShowsItsPilesDiamondsAndCoinsAndCollectingFliesThemToTheCounters) {
    FishModule& fish = OpenFishing();
    struct Case {
        int piles, diamonds;
        int coinsFly, diamondsFly;
    };
    // Created after the ground is bought and before the loop, so it counts just the three
    // collections.
    MessageLog log({SendType::CollectFishReward});
    // Twelve diamonds show as eight models and eight flying ones, while the label still gives the
    // full 12. Five diamonds stay five everywhere. The coins that fly are not the pile count: 10
    // piles send 20 and 2 piles send 6.
    for (const Case& c : {Case{10, 12, 20, 8}, Case{2, 5, 6, 5}, Case{0, 0, 0, 0}}) {
        SCOPED_TRACE(c.piles);
        fish.SetStartCoinViewNum(c.piles);
        fish.SetHasStoreDiamondNum(c.diamonds);
        fish.SetStoreMoney(1500.0 * c.piles);
        FishFrame();
        EXPECT_EQ(ActiveModels("Coins_"), c.piles);
        EXPECT_EQ(ActiveModels("Diamond_"), std::min(c.diamonds, 8));
        EXPECT_EQ(View()->DiamondNum->Text(), std::to_string(c.diamonds));
        EXPECT_EQ(View()->CoinsToFly(), c.coinsFly);
        EXPECT_EQ(View()->DiamondsToFly(), c.diamondsFly);
        // Read just before collecting, so the difference is this payment alone: 15000 for 10
        // piles, 3000 for 2 and nothing for 0. Even near the 1e15 gold that Build hands out,
        // doubles are 0.125 apart, so whole amounts subtract exactly.
        const double gold = CurrencyMgr::Instance().Gold();
        View()->Collect();
        EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold() - gold, 1500.0 * c.piles);
        EXPECT_EQ(fish.StartCoinViewNum(), 0);
    }
    EXPECT_EQ(log.Of(SendType::CollectFishReward).size(), 3u) << "an empty store is collected too";
}

TEST_F(FishViewTest, TheHintShowsWhileALevelOfTheFishingGroundCanBeBoughtAndFollowsTheCoins) {
    OpenFishing();
    // Building the floors left a huge balance, which would make a level affordable at once, so it
    // is cleared first.
    CurrencyMgr::Instance().SetGold(0.0);
    FishFrame();
    EXPECT_FALSE(View()->TipTr->ActiveSelf()) << "nothing affordable";
    CurrencyMgr::Instance().SetGold(1e15);
    FishFrame();
    EXPECT_TRUE(View()->TipTr->ActiveSelf());
    EXPECT_EQ(View()->TipAnim->CurrentState(), "faceAnim");
    // Unlike the two changes above, no frame follows this one: the hint has to react to the coin
    // change itself and not wait for the next view update.
    CurrencyMgr::Instance().SetGold(0.0);
    EXPECT_FALSE(View()->TipTr->ActiveSelf());
}

TEST_F(FishViewTest, TappingTheStoreCollectsIt) {
    FishModule& fish = OpenFishing();
    fish.SetStoreMoney(777.0);
    const double gold = CurrencyMgr::Instance().Gold();
    // The tap is delivered as a message that names the collider, so neither a screen position nor
    // the camera takes part in this test.
    Send::SendMsg(SendType::DealClickObj, {std::any(View()->CollectCollider), std::any(2)});
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold() - gold, 777.0);
}

TEST_F(FishViewTest, ATapOnTheMachinesOpensTheFishingGroundsLevelWindowWhereASecondMachineIsBought) {
    FishModule& fish = OpenFishing();
    engine::GameObject* west = View()->ObsTowCollider->Find("West");
    ASSERT_NE(west, nullptr);
    Send::SendMsg(SendType::DealClickObj, {std::any(west), std::any(2)});
    ASSERT_TRUE(WindowMgr::Instance().IsOpen("PlusUpgradeWindow"));
    PlusUpgradeWindow* window = PlusUpgradeWindow::Instance();
    // Comparing addresses proves that the window works on the fishing group of factory 2 itself
    // and not on a copy or another group.
    EXPECT_EQ(window->lVInfoGroup, &LVMgr::Instance().GetLVInfoWorld(2)->FishInfoGroup);
    EXPECT_EQ(window->title->Text(), "Fishing Grounds");
    ASSERT_EQ(window->CurActive->items.size(), 3u);
    EXPECT_FALSE(window->CurActive->items[2]->obj->ActiveSelf()) << "two properties: the third row is hidden";
    CurrencyMgr::Instance().SetGold(1e15);
    // The first row buys the machine. Both checks follow without a frame, so the click must raise
    // the count and show the second spot, index 1, directly.
    window->CurActive->items[0]->OnUpgradeClick();
    EXPECT_EQ(fish.MachineNum(), 2);
    EXPECT_TRUE(View()->FishMachineViews[1]->Root->ActiveSelf()) << "the new machine shows at once";
    // The window manager is a singleton that outlives this test, so a window left open would still
    // be open in the next one.
    WindowMgr::Instance().CloseWindow("PlusUpgradeWindow");
}

TEST_F(FishViewTest, AnotherFactoryOnScreenLeavesNoFishShipOrCrateInTheScene) {
    FishModule& fish = OpenFishing();
    ASSERT_TRUE(FishRunUntil(10.0, [&] { return !fish.fishInfos.empty(); }));
    FishShip& ship = *fish.FishShips.front();
    ship.stateMachine.ChangeState(std::make_unique<ShipCall>(&ship));
    fish.fishStore.PushFish(0);
    FishRun(1.1);
    // Proves that a boat was on screen beforehand; without it the zero counts after the switch
    // could pass on an empty scene.
    ASSERT_GT(ActiveModels("Fishing_boat_E"), 0);
    Show(1);
    EXPECT_EQ(View(), nullptr);
    EXPECT_FALSE(Ground()->ActiveSelf());
    for (const char* model : {"Fish_1_Normal", "Fishing_boat_E", "Box_5"}) {
        SCOPED_TRACE(model);
        EXPECT_EQ(ActiveModels(model), 0);
    }
    // The simulation goes on without views; back on screen every fish and ship has its view again.
    FishRun(2.0);
    // Fish and ships may have come or gone while nothing was shown, so the rebuilt views are
    // compared with the current lists and not with the counts from before.
    Show(2);
    EXPECT_EQ(View()->fishViews.size(), fish.fishInfos.size());
    EXPECT_EQ(View()->ShipViews.size(), fish.FishShips.size());
}

TEST(AccumulationViewTest, ShowsTheFirstNOfItsRowAndIgnoresTheSameCountAgain) {
    engine::GameObject* row = engine::GameObject::Create("Row");
    for (int i = 0; i < 10; ++i) engine::GameObject::Create("Item" + std::to_string(i), row);
    AccumulationView view;
    view.SetView(row);
    EXPECT_TRUE(view.UpdateView(3));
    int shown = 0;
    for (int i = 0; i < 10; ++i) {
        shown += row->GetChild(i)->ActiveSelf() ? 1 : 0;
        EXPECT_EQ(row->GetChild(i)->ActiveSelf(), i < 3);
    }
    EXPECT_EQ(shown, 3);
    // Item 5 is switched on by hand as a marker. A repeated count of 3 that rewrote the row would
    // hide it again, so its staying active proves that the row was left alone.
    row->GetChild(5)->SetActive(true);
    EXPECT_FALSE(view.UpdateView(3)) << "nothing changes for the same count";
    EXPECT_TRUE(row->GetChild(5)->ActiveSelf());
    EXPECT_TRUE(view.UpdateView(0));
    EXPECT_FALSE(row->GetChild(0)->ActiveSelf());
    view.Clear();
    // No row can show -1 items, so after clearing even a count of 0 differs from the remembered
    // one.
    EXPECT_EQ(view.logNum, -1);
    EXPECT_TRUE(view.Alls.empty());
}

TEST(ModelDistributeTest, ModelNamesOfShipsAndPiers) {
    EXPECT_EQ(ModelDistribute::ShipModelName(-1), "BoatAD");
    EXPECT_EQ(ModelDistribute::ShipModelName(7), "Boat7");
    struct Case {
        int floorID, factoryID;
        const char* pier;
    };
    // The factory alone does not decide the pier: on factory 2, floor 7 gets "TowBoat_Z_2" and
    // floor 9 the plain model.
    for (const Case& c : {Case{2, 1, "TowBoat_Z"}, Case{7, 2, "TowBoat_Z_2"}, Case{9, 2, "TowBoat_Z"},
                          Case{22, 5, "TowBoat_Z_2"}, Case{12, 3, "TowBoat_Z"}}) {
        SCOPED_TRACE(c.floorID);
        EXPECT_EQ(ModelDistribute::BoatPierModelName(c.floorID, c.factoryID), c.pier);
    }
}

} // namespace
