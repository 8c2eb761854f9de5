// The build overlay through its states, and the floor overlay's panel, prestige offer and badge swaps.
#include "HudGameRig.h"

#include "engine/anim/Animator.h"
#include "engine/services/AdService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/Send.h"
#include "game/scene/CameraDragCTR.h"

TEST(FactoryUIFormat, RemainingTimeShowsWholeHoursMinutesAndSeconds) {
    const std::pair<double, const char*> cases[] = {
        {3725, "1:02:05"}, {59, "0:00:59"}, {59.9, "0:00:59"},
        {0, "0:00:00"},    {-3, "0:00:00"}, {90061, "25:01:01"}, // a day and an hour count as 25 hours
    };
    for (auto [seconds, text] : cases)
        EXPECT_EQ(FactoryUI::FormatRemaining(seconds), text) << seconds;
}

class OverlayTest : public HudGameRig {
  protected:
    void SetUp() override {
        HudGameRig::SetUp();
        ASSERT_TRUE(Tap(kBuild)); // the first canal is free and needs no permit
        Run(0.1);
    }
    static constexpr const char* kRoot = "WorldUI/Factory/FactoryUI(Clone)/";
    static std::string At(const char* path) { return std::string(kRoot) + path; }
    static engine::Animator* PermitAnim() { return Obj(kPermitBuild)->GetComponent<engine::Animator>(); }
};

TEST_F(OverlayTest, PermitCountdownSkipsAndConfirmationOfTheSecondCanal) {
    FloorInfo& second = Floor(1);
    ASSERT_EQ(&second, Overlay().FloorInfo);
    ASSERT_GT(second.TotalUnlockTime, 0.0f);
    // For sale with a permit: only the permit group, marked too dear.
    EXPECT_FALSE(Shown(At("Lock")));
    EXPECT_TRUE(Shown(At("TimeLock/BuildingPermit")));
    EXPECT_FALSE(Shown(At("TimeLock/BuildingPermitPending")));
    EXPECT_EQ(Text(At("TimeLock/BuildingPermit/btnUpgrade/Text")), ToolMgr::ACNum(second.GetUnlockCost()));
    EXPECT_TRUE(Shown(At("TimeLock/BuildingPermit/btnUpgrade/Not")));
    EXPECT_FALSE(PermitAnim()->GetBool("Scale"));
    ASSERT_TRUE(Tap(kPermitBuild));
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("MsgTipWindow")); // "Not much cash"
    EXPECT_EQ(second.State, FloorState::Lock);

    // Enough coins: the marker goes at once, the button starts pulsing one frame later.
    CurrencyMgr::Instance().SetGold(second.GetUnlockCost());
    EXPECT_FALSE(Shown(At("TimeLock/BuildingPermit/btnUpgrade/Not")));
    EXPECT_FALSE(PermitAnim()->GetBool("Scale"));
    Frame();
    EXPECT_TRUE(PermitAnim()->GetBool("Scale"));

    ASSERT_TRUE(Tap(kPermitBuild));
    EXPECT_EQ(second.State, FloorState::WaitCutDown);
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), 0.0);
    EXPECT_TRUE(Shown(At("TimeLock/BuildingPermitPending")));
    EXPECT_FALSE(Shown(At("TimeLock/BuildingPermit")));
    EXPECT_EQ(Text(At("TimeLock/BuildingPermitPending/TextTime")), "0:00:15");
    EXPECT_EQ(Text(At("TimeLock/BuildingPermitPending/btnDiamond/Text")),
              ToolMgr::ACNum(second.GetSkipUnlockTimeCost()));
    EXPECT_TRUE(Shown(At("TimeLock/BuildingPermitPending/btnDiamond/Not")));
    Run(4.5);
    EXPECT_EQ(Text(At("TimeLock/BuildingPermitPending/TextTime")), "0:00:10");

    // No diamonds: the skip says so and changes nothing.
    ASSERT_TRUE(Tap(At("TimeLock/BuildingPermitPending/btnDiamond")));
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("MsgTipWindow"));
    EXPECT_EQ(second.State, FloorState::WaitCutDown);

    // A video that fails skips nothing; one watched to the end skips the wait.
    engine::AdService::Get().SetNextOutcome(engine::AdFormat::Rewarded, engine::AdOutcome::FailDisplay);
    ASSERT_TRUE(Tap(At("TimeLock/BuildingPermitPending/btnSkip")));
    Run(1.0);
    EXPECT_EQ(second.State, FloorState::WaitCutDown);
    engine::AdService::Get().SetNextOutcome(engine::AdFormat::Rewarded, engine::AdOutcome::Complete);
    ASSERT_TRUE(Tap(At("TimeLock/BuildingPermitPending/btnSkip")));
    Run(engine::AdService::Get().SecondsLeft() + 1.0);
    ASSERT_EQ(second.State, FloorState::CompleteCutDown);
    EXPECT_TRUE(Shown(kConfirm));
    EXPECT_FALSE(Shown(At("TimeLock")));
    EXPECT_FALSE(Shown(At("Lock")));

    ASSERT_TRUE(Tap(kConfirm));
    EXPECT_EQ(second.State, FloorState::Unlock);
    EXPECT_EQ(second.Level(), 1);
    EXPECT_TRUE(Shown(Badge(2)));
    EXPECT_EQ(Overlay().FloorInfo, &Floor(2));

    // Nothing left to build: the overlay goes.
    for (const auto& floor : Factory().FloorDic())
        floor->State = FloorState::Unlock;
    Overlay().RefreshUI();
    EXPECT_FALSE(Shown("WorldUI/Factory"));
    EXPECT_EQ(Overlay().FloorInfo, nullptr);
}

TEST_F(OverlayTest, TopLevelBelowTopPrestigeOffersTheResetInsteadOfTheLevelUp) {
    FloorInfo& first = Floor(0);
    first.SetLevel(FactoryInfo::MAX_FLOOR_LEVEL);
    SampleView::FloorUI* ui = FloorOverlay(0);
    ASSERT_NE(ui, nullptr);
    ui->Refresh();
    EXPECT_TRUE(Shown(Badge(1) + "/Reset"));
    EXPECT_TRUE(Obj(Panel(1) + "/btnReset")->ActiveSelf());
    EXPECT_FALSE(Obj(Panel(1) + "/btnUpgrade")->ActiveSelf());
    EXPECT_TRUE(Obj(Panel(1) + "/stars")->ActiveSelf());
    EXPECT_EQ(Text(Badge(1) + "/Text"), "Lv25");
    ASSERT_TRUE(Tap(Badge(1)));
    Run(0.5);
    ASSERT_TRUE(Tap(Panel(1) + "/btnReset"));
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("ResetFloorWindow"));

    // Prestiged as often as the canal's position allows: the top level and "Max" everywhere.
    first.SetPrestigeLv(first.GetFloorID());
    ui->Refresh();
    EXPECT_FALSE(Obj(Badge(1) + "/Reset")->ActiveSelf());
    EXPECT_FALSE(Obj(Panel(1) + "/btnReset")->ActiveSelf());
    EXPECT_EQ(Text(Badge(1) + "/Text"), "Max");
    EXPECT_EQ(Text(Panel(1) + "/btnUpgrade/Text"), "Max");
    EXPECT_TRUE(Obj(Panel(1) + "/level/IconMedal")->ActiveSelf());
    EXPECT_EQ(Obj(Panel(1) + "/level/IconMedal")->GetComponent<engine::ui::Image>()->SpriteKey(),
              "UI/ranking1");
}

TEST_F(OverlayTest, TappingAnotherBadgeSwapsThePanelsAndATapElsewhereClosesThem) {
    Floor(1).State = FloorState::CompleteCutDown; // a second canal whose permit has run out
    Overlay().RefreshUI();
    ASSERT_TRUE(Tap(kConfirm));
    Run(0.1);
    SampleView::FloorUI* a = FloorOverlay(0);
    SampleView::FloorUI* b = FloorOverlay(1);
    ASSERT_TRUE(a != nullptr && b != nullptr);

    ASSERT_TRUE(Tap(Badge(1)));
    Run(0.5);
    EXPECT_TRUE(a->CurState);
    EXPECT_NEAR(a->ItemGO->transform().LocalScale().x, 1.0f, 1e-3f);
    EXPECT_NEAR(a->TipObj->transform().LocalScale().x, 0.0f, 1e-3f);

    ASSERT_TRUE(Tap(Badge(2)));
    Run(0.5);
    EXPECT_FALSE(a->CurState);
    EXPECT_TRUE(b->CurState);
    EXPECT_NEAR(a->TipObj->transform().LocalScale().x, 1.0f, 1e-3f);

    // A tap inside the open panel keeps it; one on anything else closes it.
    SampleView::FloorUI::DealClickAll(Obj(Panel(2) + "/stars"));
    EXPECT_TRUE(b->CurState);
    SampleView::FloorUI::DealClickAll(engine::Scene::Instance().Find("WorldUI"));
    EXPECT_TRUE(b->CurState); // an object the panel hangs from is not "elsewhere"
    SampleView::FloorUI::DealClickAll(engine::GameObject::Create("Quay"));
    EXPECT_FALSE(b->CurState);
    ASSERT_TRUE(Tap(Badge(2)));
    SampleView::FloorUI::DealClickAll(nullptr); // a tap on the open scene
    EXPECT_FALSE(b->CurState);
}

// The overlays float over the harbour on canvases of their own: a finger must find them on screen.
TEST_F(OverlayTest, AFingerOnTheBadgeAndOnTheLevelUpButtonReachesThem) {
    auto press = [](const std::string& path) {
        auto* rect = Obj(path)->GetComponent<engine::ui::RectTransform>();
        const std::optional<engine::RectF> box = rect->ScreenRect();
        ASSERT_TRUE(box.has_value()) << path;
        const engine::ScreenPoint at{box->x + box->w / 2, box->y + box->h / 2};
        auto& ui = engine::ui::UISystem::Get();
        ui.HandlePointer({engine::PointerEventType::Down, 7, at, {0, 0}, true});
        ui.HandlePointer({engine::PointerEventType::Up, 7, at, {0, 0}, true});
    };
    Run(0.1);
    press(Badge(1));
    Run(0.5);
    ASSERT_TRUE(FloorOverlay(0)->CurState);
    CurrencyMgr::Instance().SetGold(Floor(0).GetUpgradeCost());
    Run(0.1);
    press(Panel(1) + "/btnUpgrade");
    EXPECT_EQ(Floor(0).Level(), 2);
}

// A panel that opens under the bottom bar (or past any edge) brings the camera along until it shows whole;
// one that opens in view leaves the camera where it is.
TEST_F(OverlayTest, APanelOpeningUnderTheBottomBarBringsTheCameraUntilItShowsWhole) {
    auto* canvas = Obj("WorldUI/Floor1Main")->GetComponent<engine::ui::Canvas>();
    auto* panel = Obj(Panel(1))->GetComponent<engine::ui::RectTransform>();
    auto* bar = Obj("MainWindow/Root/BG")->GetComponent<engine::ui::RectTransform>();
    ASSERT_TRUE(canvas != nullptr && panel != nullptr && bar != nullptr);
    // The panel's point at the very bottom of the screen, behind the bar.
    Send::SendMsg(SendType::CameraFocus,
                  {std::any(canvas->WorldPoint()), std::any(engine::Vec2(0.5f, 0.02f))});
    Run(2.0);

    ASSERT_TRUE(Tap(Badge(1)));
    Run(2.0);
    ASSERT_TRUE(FloorOverlay(0)->CurState);
    const engine::RectF box = panel->ScreenRect().value();
    const engine::RectF barBox = bar->ScreenRect().value();
    EXPECT_LE(box.y + box.h, barBox.y + 1.0f);
    EXPECT_GE(box.y, 0.0f);
    EXPECT_GE(box.x, 0.0f);

    SampleView::FloorUI::DealClickAll(nullptr);
    Run(1.0);
    const engine::Vec3 settled = CameraDragCTR::Instance().transform().Position();
    ASSERT_TRUE(Tap(Badge(1)));
    Run(2.0);
    const engine::Vec3 after = CameraDragCTR::Instance().transform().Position();
    EXPECT_NEAR(after.x, settled.x, 1e-3f);
    EXPECT_NEAR(after.z, settled.z, 1e-3f);
}
