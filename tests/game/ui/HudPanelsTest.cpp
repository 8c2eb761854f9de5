// The HUD's panels: the bank's collect button, the timer and tip columns, and the new-floor button.
#include "HudGameRig.h"

#include <vector>

#include "engine/core/DevConsole.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/IncomeMgr.h"
#include "game/frame/Send.h"
#include "game/progression/missions/MissionInfo.h"
#include "game/progression/missions/MissionMgr.h"
#include "game/ui/TimePanelProxy.h"
#include "game/progression/tips/TipInfo.h"
#include "game/ui/TipPanelProxy.h"
#include "game/ui/TopPanelProxy.h"

// Drives the HUD's panels by changing the game's state or sending its messages, then reads what is
// shown, how tall the columns are and which messages were heard. SetUp builds the first canal,
// because the top of the HUD appears only with income. Record notes chosen messages in the order
// they arrive, and TearDown takes those registrations back. Where a test calls a refresh itself,
// it checks the result without running a frame.
class HudPanelsTest : public HudGameRig {
  protected:
    void SetUp() override {
        HudGameRig::SetUp();
        ASSERT_TRUE(Tap(kBuild));
        Run(0.1);
    }
    static TopPanelProxy& Top() { return *MainWindow::Instance()->topPanelProxy; }
    // The path is taken below LeftPanel and must lead to an object with a RectTransform, as
    // nothing here checks for null.
    static float Height(const char* path) {
        return Obj(std::string("MainWindow/Root/Top/LeftPanel/") + path)
            ->GetComponent<engine::ui::RectTransform>()
            ->Size()
            .y;
    }
    // Each callback is registered under this fixture and the number of its message type, which
    // lets TearDown name it again without keeping the lambda.
    void Record(std::initializer_list<SendType> types) {
        for (SendType type : types)
            Send::RegisterMsg(type, BroadcastCallBack(this, static_cast<std::uintptr_t>(type),
                                                      [this, type](const SendArgs&) {
                                                          heard.push_back(std::string(EnumName(type)));
                                                      }));
    }
    // The callback is null here because the object and the number identify the registration. The
    // list has to cover every type passed to Record, or a callback would outlive the fixture it
    // captures.
    void TearDown() override {
        for (SendType type :
             {SendType::FactoryCoinCollect, SendType::FactoryCoinChange, SendType::GoldChange})
            Send::UnregisterMsg(type, BroadcastCallBack(this, static_cast<std::uintptr_t>(type), nullptr));
    }
    std::vector<std::string> heard;
};

TEST_F(HudPanelsTest, CollectingAnEmptyBankStillAnnouncesTheCollection) {
    Record({SendType::FactoryCoinCollect, SendType::FactoryCoinChange, SendType::GoldChange});
    Factory().SetCoin(0.0);
    // Cleared after SetCoin, so that only messages caused by the tap are compared.
    heard.clear();
    ASSERT_TRUE(Tap("MainWindow/Root/BG/btnCollect"));
    // GoldChange is absent because an empty bank adds nothing to the balance.
    EXPECT_EQ(heard, (std::vector<std::string>{"FactoryCoinCollect", "FactoryCoinChange"}));

    Factory().SetCoin(250.0);
    heard.clear();
    ASSERT_TRUE(Tap("MainWindow/Root/BG/btnCollect"));
    // The bank announces its own emptying before the button's closing announcement.
    EXPECT_EQ(heard, (std::vector<std::string>{"FactoryCoinCollect", "GoldChange", "FactoryCoinChange",
                                               "FactoryCoinChange"}));
    // Exactly 250, since the first canal was free and the first collection brought nothing.
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), 250.0);
    EXPECT_EQ(Text("MainWindow/Root/BG/btnCollect/txtGold"), "0");
}

TEST_F(HudPanelsTest, TimerRowsFollowTheBonusesAndCountDownOnceASecond) {
    EXPECT_EQ(Height("TimeProgress"), 0.0f);
    IncomeMgr::Instance().StartDoubleIncome();
    EXPECT_TRUE(Shown("MainWindow/Root/Top/LeftPanel/TimeProgress/DoubleIncome"));
    EXPECT_FALSE(Shown("MainWindow/Root/Top/LeftPanel/TimeProgress/Boost"));
    EXPECT_EQ(Text("MainWindow/Root/Top/LeftPanel/TimeProgress/DoubleIncome/Bg/Text"), "05:00");
    // One visible row takes its height of 64 and a gap of 10, 74 in all; with no row the column
    // shrinks to 0.
    EXPECT_EQ(Height("TimeProgress"), 64.0f + 10.0f);

    // The bonus lasts 300 s, so after 175 s there are 125 s left, which reads 02:05.
    Run(175.0);
    EXPECT_EQ(Text("MainWindow/Root/Top/LeftPanel/TimeProgress/DoubleIncome/Bg/Text"), "02:05");
    Run(125.5); // the grant runs out and its row goes
    EXPECT_FALSE(Shown("MainWindow/Root/Top/LeftPanel/TimeProgress/DoubleIncome"));
    EXPECT_EQ(Height("TimeProgress"), 0.0f);
}

TEST_F(HudPanelsTest, TipButtonsAreReusedAndANewWorldHidesThemAll) {
    TipPanelProxy& tips = *Top().tipPanelProxy;
    // The messages carry the addresses of these tips and not copies, so the tips are kept alive
    // for the whole test.
    TipInfo a, b, c;
    Send::SendMsg(SendType::ShowTip, {std::any(&a)});
    Send::SendMsg(SendType::ShowTip, {std::any(&b)});
    EXPECT_EQ(tips.ShownCount(), 2);
    // Each button takes 108 and a gap of 12, so two of them make 240.
    EXPECT_EQ(Height("Tip"), 2 * (108.0f + 12.0f));

    Send::SendMsg(SendType::NewWorld);
    EXPECT_EQ(tips.ShownCount(), 0);
    EXPECT_EQ(Height("Tip"), 0.0f);

    Send::SendMsg(SendType::ShowTip, {std::any(&c)});
    // Three tips have been shown in all, yet the list still holds two buttons, which proves that
    // the third tip took over a hidden one.
    EXPECT_EQ(tips.viewList.size(), 2u); // the hidden buttons come back first
    EXPECT_EQ(tips.ShownCount(), 1);
}

TEST_F(HudPanelsTest, NewFloorButtonWaitsForTheFirstCountdownAndForTheOverlayToLeaveTheScreen) {
    const char* button = "MainWindow/Root/Top/btnNewFloor";
    auto* canvas = engine::Scene::Instance().Find("WorldUI/Factory")->GetComponent<engine::ui::Canvas>();
    // With this much gold the price cannot be what hides the button, which leaves the countdown
    // and the overlay's place as the causes under test.
    CurrencyMgr::Instance().SetGold(1e9);

    canvas->SetWorldPoint(engine::Vec3(0.0f, 0.0f, -5000.0f)); // far behind the camera
    // The refresh is called by hand after each change, as no frame runs in this test.
    Top().RefreshNowFloorBtn();
    EXPECT_TRUE(Shown(button));

    Floor(1).State = FloorState::WaitCutDown; // a countdown hides it, whatever else could be built
    Top().RefreshNowFloorBtn();
    EXPECT_FALSE(Shown(button));

    Floor(1).State = FloorState::CompleteCutDown;
    Top().RefreshNowFloorBtn();
    EXPECT_TRUE(Shown(button));

    Overlay().RefreshUI(); // back over its canal, in view of the camera
    Top().RefreshNowFloorBtn();
    EXPECT_FALSE(Shown(button));
}

TEST_F(HudPanelsTest, TheMissionsBadgeCountsTheMissionsReadyToCollect) {
    EXPECT_FALSE(Shown("MainWindow/Root/BG/btnMisson/tip")) << "nothing to collect with one canal";
    // A second canal completes the opening mission that asks for two.
    auto& console = engine::DevConsole::Get();
    // The order matters: the money comes first, then canal 2 is unlocked, its wait is skipped with
    // diamonds, and the finished build is confirmed.
    for (const char* line : {"gold 1e12", "diamond 1000", "do floor.unlock 2", "do floor.skip 2 diamond",
                             "do floor.confirm 2"})
        console.Execute(line);
    Run(0.1);
    // The count is taken from the manager instead of being written down, so the test holds for any
    // number of finished missions above zero.
    const int ready = MissionMgr::Instance().CompleteCount();
    ASSERT_GT(ready, 0) << "the opening mission should be done once two canals stand";
    EXPECT_TRUE(Shown("MainWindow/Root/BG/btnMisson/tip"));
    EXPECT_EQ(Text("MainWindow/Root/BG/btnMisson/tip/Text"), std::to_string(ready));

    for (int slot = 0; slot < 3; ++slot)
        if (MissionInfo* info = MissionMgr::Instance().GetMissionInfo(slot); info != nullptr && info->CanComplete())
            info->CompleteMission();
    Run(0.1);
    // The badge is compared with the count left after collecting, so the check holds whether or
    // not another mission is ready by then.
    EXPECT_EQ(Shown("MainWindow/Root/BG/btnMisson/tip"), MissionMgr::Instance().CompleteCount() > 0);
}
