// The tow-boat pier on screen: which berth shows what, the buy panel following the coins, the boats' looks
// and the new-look window, earn labels, the trip-out curve, taps on the pier and its level window.
#include <any>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/UISystem.h"
#include "game/frame/Send.h"
#include "game/harbour/BoatModulesMgr.h"
#include "game/harbour/LittleBoadGoToMission.h"
#include "game/progression/levelgroups/LVMgr.h"
#include "game/progression/levelgroups/PlusUpgradeWindow.h"
#include "game/scene/BoatViewModulesMgr.h"
#include "game/scene/FxEarnProxy.h"
#include "game/scene/LittleBoadGoToMissionView.h"
#include "game/ui/GameWindows.h"
#include "game/ui/NewFloorWindow.h"
#include "tests/game/scene/HarbourWorld.h"

namespace {

using SampleView::BoatViewModulesMgr;
using SampleView::LittleBoadView;

// Runs the pier view on top of live level, boat and window managers: a test raises levels, sets
// coins or sends a message, then reads the game objects of the berths. Levels are set up first,
// then the boats, then the view that shows both. Checks made after Step cover work done frame by
// frame; checks made straight after a call cover what its messages alone changed. The managers are
// singletons, so tests reach them by reference and share them with the code under test.
class PierViewTest : public HarbourWorld {
  protected:
    void SetUp() override {
        HarbourWorld::SetUp();
        ConnectGameWindows();
        lv.Init();
        BoatModulesMgr::Instance().Init();
        pier.Init();
        // The callback captures this fixture, so TearDown must remove it, or a later close would
        // write into a destroyed vector. Removal passes the same owner and number with no
        // function.
        Send::RegisterMsg(SendType::CloseWindow, BroadcastCallBack(this, 1, [this](const SendArgs& args) {
                              closed.push_back(MsgArg<std::string>(args, 0));
                          }));
    }
    void TearDown() override {
        Send::UnregisterMsg(SendType::CloseWindow, BroadcastCallBack(this, 1, nullptr));
    }

    // Adding 0.5 rounds to the nearest frame: at 60 frames a second, 0.1 s gives 6.5, cut to 6.
    // Boats move before the pier draws them, and the interface comes last.
    void Step(double seconds) {
        for (int i = 0, n = static_cast<int>(seconds / kDt + 0.5); i < n; ++i) {
            Frame();
            engine::TweenManager::Get().Update();
            BoatModulesMgr::Instance().Update();
            pier.Update();
            engine::ui::UISystem::Get().Update(kDt);
        }
    }
    LVInfo& Level(LVProfitType type, int factory = 1) { return *lv.GetLVInfo(factory, type); }
    // Climbs one level at a time and does nothing when the level is already at or above the
    // target, so it cannot lower one. The target must be a level that Upgrade can reach, as
    // nothing else ends the loop.
    void Raise(LVProfitType type, int to, int factory = 1) {
        while (Level(type, factory).Lv() < to)
            Level(type, factory).Upgrade(true);
    }
    // Positions count from 1 and the list from 0, so berth 3 is AllView[2]. The view is looked up
    // on each call and so follows a factory switch.
    LittleBoadView& Berth(int position) { return *pier.CurView()->AllView[position - 1]; }
    // Null counts as off, and so does an active object under a hidden parent.
    static bool On(const engine::GameObject* o) { return o != nullptr && o->ActiveInHierarchy(); }
    // Reads each model's own switch, so the look is known even while the boat is hidden, as after
    // a reset. Gives the first active index, or -1 for none.
    int ShownModel(int position) {
        const auto& models = Berth(position).Modles;
        for (size_t i = 0; i < models.size(); ++i)
            if (models[i] != nullptr && models[i]->ActiveSelf()) return static_cast<int>(i);
        return -1;
    }
    bool NewLookOpen() const { return WindowMgr::Instance().IsOpen("NewFloorWindow"); }
    // Half a second passes whether or not the window was open. Closing it lets the next
    // NewLookOpen report on the next raise alone.
    void CloseNewLook() {
        if (NewLookOpen()) WindowMgr::Instance().CloseWindow("NewFloorWindow");
        Step(0.5);
    }

    LVMgr& lv = LVMgr::Instance();
    BoatViewModulesMgr& pier = BoatViewModulesMgr::Instance();
    std::vector<std::string> closed;
};

// With two boats bought, berths 1 and 2 show boats, berth 3 shows the buy panel, and 4 and 5 show
// neither.
TEST_F(PierViewTest, OnlyTheNextBoatToBuyShowsItsPanelAndBoughtBoatsLieAtTheirBerths) {
    ASSERT_NE(pier.Pier, nullptr) << "the pier of factory 1";
    EXPECT_EQ(pier.Pier->Name(), "Pier_1(Clone)");
    Build(1);
    Raise(LVProfitType::TowBoad_Num, 2);
    Step(0.1);
    for (int position = 1; position <= 5; ++position) {
        LittleBoadView& berth = Berth(position);
        EXPECT_EQ(On(berth.Unlock), position <= 2) << position;
        EXPECT_EQ(On(berth.Boat), position <= 2) << position;
        EXPECT_EQ(On(berth.Lock), position == 3) << position;
    }
    // The second boat has no canal to tow on yet: it waits on its berth's resting place.
    const engine::Vec3 boat = Berth(2).Boat->transform().Position();
    const engine::Vec3 rest = Berth(2).BoatTr->transform().Position();
    EXPECT_LT(glm::length(boat - rest), 0.01f);
}

TEST_F(PierViewTest, TheBuyPanelFollowsTheCoinsWithoutATap) {
    Build(1);
    Raise(LVProfitType::TowBoad_Num, 1);
    CloseNewLook();
    LittleBoadView& next = Berth(2);
    const double price = BoatModulesMgr::Instance().GetBoatModulesByFactoryID(1)->NextUnlockBoatCost();
    // One coin short; the single coin added below brings the gold to exactly the price, so an
    // equal amount has to be enough.
    CurrencyMgr::Instance().SetGold(price - 1);
    Step(0.1);
    EXPECT_TRUE(On(next.NoMoneyBlock));
    EXPECT_TRUE(next.animator->IsInState("JustIdle"));
    EXPECT_FALSE(On(next.UnlockAnimObj));
    CurrencyMgr::Instance().AddCoin(1);
    // No frame runs after AddCoin: the panel must change within that call, not at the pier's next
    // update.
    EXPECT_FALSE(On(next.NoMoneyBlock));
    EXPECT_TRUE(next.animator->IsInState("faceAnim"));
    EXPECT_TRUE(On(next.UnlockAnimObj));
    // The buy button buys through the level groups, as a tap on the berth's buy spot does.
    next.ClickLvUp();
    EXPECT_EQ(Level(LVProfitType::TowBoad_Num).Lv(), 2);
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), 0.0);
    Step(0.1);
    EXPECT_TRUE(On(Berth(2).Boat));
    EXPECT_TRUE(On(Berth(3).Lock));
    // The purchase left no gold, so this tap on the third berth's buy spot must leave the level at
    // 2.
    Send::SendMsg(SendType::DealClickObj, {std::any(Berth(3).UnlockCollider), std::any(1)});
    EXPECT_EQ(Level(LVProfitType::TowBoad_Num).Lv(), 2) << "the third boat cannot be paid: nothing changes";
}

TEST_F(PierViewTest, TheBoatsLookFollowsSpeedAndIncomeAndANewLookIsPresentedOnce) {
    Build(1);
    Raise(LVProfitType::TowBoad_Num, 1);
    EXPECT_TRUE(NewLookOpen()) << "the first boat is presented";
    CloseNewLook();
    Raise(LVProfitType::TowBoad_Num, 2);
    EXPECT_FALSE(NewLookOpen()) << "the second is not";
    struct Case {
        int speed, income, model;
        bool presented;
    };
    // Speed and income add up to 4, 9, 10 and 20. At 9 the look stays at model 1 and no window
    // opens; one more income level makes 10 and brings model 2. Raise cannot go down, so the rows
    // must stay in rising order.
    for (const Case& c :
         {Case{3, 1, 1, true}, Case{3, 6, 1, false}, Case{3, 7, 2, true}, Case{10, 10, 3, true}}) {
        Raise(LVProfitType::TowBoad_Speed, c.speed);
        Raise(LVProfitType::TowBoad_Income, c.income);
        EXPECT_EQ(NewLookOpen(), c.presented) << c.speed << "+" << c.income;
        EXPECT_EQ(ShownModel(1), c.model);
        EXPECT_EQ(ShownModel(2), c.model);
        CloseNewLook();
    }
    // A factory switch rebuilds the pier at the look reached, without presenting it again.
    views.SwitchFactoryNow(2);
    views.SwitchFactoryNow(1);
    EXPECT_FALSE(NewLookOpen());
    EXPECT_EQ(ShownModel(1), 3);
    // A new run: no boat at the berths, the first look again, and the first boat bought anew is presented.
    BoatModulesMgr::Instance().Reset();
    lv.ResetAll();
    Send::SendMsg(SendType::ResetWorldOver);
    EXPECT_FALSE(On(Berth(1).Boat));
    EXPECT_TRUE(On(Berth(1).Lock));
    EXPECT_EQ(ShownModel(1), 0);
    Raise(LVProfitType::TowBoad_Num, 1);
    EXPECT_TRUE(NewLookOpen());
}

TEST_F(PierViewTest, EarnLabelsShowOnlyForTheBoatsOfTheFactoryOnScreen) {
    Build(1);
    Raise(LVProfitType::TowBoad_Num, 1);
    Raise(LVProfitType::TowBoad_Num, 1, 3);
    // The message carries a raw LittleBoatInfo pointer. std::any keeps the exact type, so passing
    // the smart pointer instead would be a different payload.
    LittleBoatInfo* other =
        BoatModulesMgr::Instance().GetBoatModulesByFactoryID(3)->CurActiveBoatInfos[0].get();
    LittleBoatInfo* mine =
        BoatModulesMgr::Instance().GetBoatModulesByFactoryID(1)->CurActiveBoatInfos[0].get();
    // The list of labels is shared, so the test compares its growth and not its absolute size.
    const size_t before = FxEarnProxy::Working().size();
    Send::SendMsg(SendType::BoatGetCoin, {std::any(25.0), std::any(other)});
    EXPECT_EQ(FxEarnProxy::Working().size(), before);
    Send::SendMsg(SendType::BoatGetCoin, {std::any(25.0), std::any(mine)});
    EXPECT_EQ(FxEarnProxy::Working().size(), before + 1);
}

TEST_F(PierViewTest, ATripOutOnTheFishingGroundsRaisedFloorsLeavesBackwardAndBendsLeft) {
    views.SwitchFactoryNow(2);
    ASSERT_EQ(pier.FactoryID, 2);
    EXPECT_EQ(pier.Pier->Name(), "Pier_2(Clone)");
    LittleBoatInfo& boat = *BoatModulesMgr::Instance().GetBoatModulesByFactoryID(2)->CurActiveBoatInfos[3];
    LittleBoadGoToMission trip(&boat, nullptr);
    // The trip must start before its view does, because the curve is laid out from the trip's
    // StartPoint.
    trip.StateStart();
    SampleView::LittleBoadGoToMissionView view;
    view.StateViewStart(&trip, &Berth(4));
    const engine::Vec3 start = trip.StartPoint;
    // The end lies 250 units back along z, while the tangent point lies 40 units toward negative
    // x. The curve leaves the start exactly and still lands on the end.
    EXPECT_LT(glm::length(view.EndPos - (start + engine::Vec3(0, 0, -250))), 1e-3f);
    EXPECT_LT(glm::length(view.StarTan - (start + engine::Vec3(-40, 0, 0))), 1e-3f);
    EXPECT_LT(glm::length(view.PointAt(0.0f) - start), 1e-3f);
    EXPECT_LT(glm::length(view.PointAt(1.0f) - view.EndPos), 1e-3f);
}

TEST_F(PierViewTest, AFreeLevelForAVideoIsOfferedASecondAfterARowComesWithinAMinuteOfIncome) {
    Build(1);
    Raise(LVProfitType::TowBoad_Num, 1);
    CloseNewLook();
    CurrencyMgr::Instance().SetGold(0);
    const double speedCost = Level(LVProfitType::TowBoad_Speed).GetCost();
    const double incomeCost = Level(LVProfitType::TowBoad_Income).GetCost();
    ASSERT_LT(speedCost, incomeCost);
    // A minute of income pays the speed level but not the income level.
    FactoryMgr::Instance().GetFacotryInfoFromID(1)->FloorsPerSecondIncome =
        (speedCost + incomeCost) / 2.0 / 60.0;
    Send::SendMsg(SendType::DealClickObj, {std::any(pier.Pier->Find("Deck")), std::any(1)});
    const auto& rows = PlusUpgradeWindow::Instance()->CurActive->items;
    EXPECT_FALSE(rows[1]->VideoShown());
    // The two steps reach 0.9 s and 1.2 s, on either side of the one-second wait and clear of
    // frame rounding.
    Step(0.9);
    EXPECT_FALSE(rows[1]->VideoShown()) << "not before a second";
    Step(0.3);
    EXPECT_TRUE(rows[1]->VideoShown());
    EXPECT_FALSE(rows[2]->VideoShown()) << "a minute of income does not reach it";
    EXPECT_FALSE(rows[0]->VideoShown()) << "the next boat is far dearer";
    // Coins enough to buy it: the offer goes.
    CurrencyMgr::Instance().SetGold(speedCost);
    EXPECT_FALSE(rows[1]->VideoShown());
}

TEST_F(PierViewTest, ATapOnThePierOpensItsLevelWindowAndClosingGivesTheCameraBack) {
    Build(1);
    Step(0.5);
    engine::GameObject* deck = pier.Pier->Find("Deck");
    ASSERT_NE(deck, nullptr);
    Send::SendMsg(SendType::DealClickObj, {std::any(deck), std::any(1)});
    ASSERT_TRUE(WindowMgr::Instance().IsOpen("PlusUpgradeWindow"));
    PlusUpgradeWindow* window = PlusUpgradeWindow::Instance();
    EXPECT_EQ(window->lVInfoGroup, &lv.GetLVInfoWorld(1)->TowBoadGroup);
    EXPECT_EQ(window->title->Text(), "Towing Boat Pier");
    ASSERT_EQ(window->CurActive->items.size(), 3u);
    // Coins, teal; the speed and income rows wait for a boat.
    CurrencyMgr::Instance().SetGold(0);
    const auto& rows = window->CurActive->items;
    // With no gold at all this row can still be bought, and buying it uncovers the speed row in
    // the same call.
    EXPECT_TRUE(rows[0]->CanUpgrede()) << "the first boat is free";
    EXPECT_TRUE(On(rows[1]->obj->Find("block")));
    rows[0]->OnUpgradeClick();
    EXPECT_EQ(Level(LVProfitType::TowBoad_Num).Lv(), 1);
    EXPECT_FALSE(On(rows[1]->obj->Find("block")));
    EXPECT_TRUE(On(rows[1]->obj->Find("btnUpgrade/Not"))) << "no coins for the speed level";
    rows[1]->OnUpgradeClick();
    EXPECT_EQ(Level(LVProfitType::TowBoad_Speed).Lv(), 0) << "a covered button buys nothing";
    Step(1.0);
    EXPECT_NE(CameraDragCTR::Instance().CurSize(), 0.0f);
    WindowMgr::Instance().CloseWindow("PlusUpgradeWindow");
    Step(1.0);
    // Comparing the whole list also catches a second close message or another window closing.
    EXPECT_EQ(closed, std::vector<std::string>{"PlusUpgradeWindow"});
}

} // namespace
