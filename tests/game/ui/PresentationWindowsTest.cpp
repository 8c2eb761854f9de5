// The currency bar, the model presentation and the floor reset offer.
#include "ShippedWindowsRig.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Routine.h"
#include "engine/services/Analytics.h"
#include "engine/services/AdService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryInfo.h"
#include "game/economy/FactoryMgr.h"
#include "game/economy/FloorInfo.h"
#include "game/frame/ObjectPool.h"
#include "game/frame/RefDataMgr.h"
#include "game/frame/RefDataTypes.h"
#include "game/frame/Send.h"
#include "game/frame/ToolMgr.h"
#include "game/services/AdManager.h"
#include "game/services/MyAdManager.h"
#include "game/services/NoAdsMgr.h"
#include "game/services/SDKBundleSettings.h"
#include "game/frame/GameStateMgr.h"
#include "game/ui/GameWindows.h"
#include "game/ui/LoadingWindow.h"
#include "game/frame/RefIllustration.h"
#include "game/ui/NewFloorWindow.h"
#include "game/ui/PileOfStones.h"
#include "game/ui/ResetFloorWindow.h"
#include "game/ui/TopDataWindow.h"

namespace {

// Windows from the shipped resources are driven by messages, simulated taps and direct calls, and
// the outcome is read back from their labels, model lists and open state. The managers are
// singletons, so each test prepares those it needs, such as the object pool before coins or boats
// appear. UIRun steps frames to give flights and closing windows their time. The reset offer needs
// the longest preparation: tables, then factories, then the advert services, and only then the
// window. A second fixture at the end checks the screens of the game states.
class PresentationWindowsTest : public ShippedWindowsRig {};

TEST_F(PresentationWindowsTest, TheCurrencyBarFollowsBalancesAndFliesCoins) {
    ObjectPool::Instance().Init();
    WindowMgr::Instance().OpenWindow<TopDataWindow>();
    TopDataWindow* bar = TopDataWindow::Instance();
    ASSERT_NE(bar, nullptr);
    CurrencyMgr::Instance().SetGold(12345);
    // The expected text comes from the formatter itself, so this checks that the bar follows the
    // balance and not how the number is spelled.
    EXPECT_EQ(bar->txtCurrency->Text(), ToolMgr::ACNum(12345, false, 3));
    CurrencyMgr::Instance().SetDiamond(7);
    EXPECT_EQ(bar->txtDiamond->Text(), "7");

    Send::SendMsg(SendType::ShowFlyCoin, {std::any(CurrencyType::Cash), std::any(engine::Vec3(0.0f)), std::any(0)});
    EXPECT_EQ(ObjectPool::Instance().IdleCount("FxFly(Clone)"), 0u);
    Send::SendMsg(SendType::ShowFlyCoin, {std::any(CurrencyType::Diamond), std::any(engine::Vec3(0.0f)), std::any(3)});
    UIRun(8.0);
    // The count is exact: each of the three coins has to come back within the eight seconds, and a
    // coin from the earlier message with count 0 would show up as a surplus.
    EXPECT_EQ(ObjectPool::Instance().IdleCount("FxFly(Clone)"), 3u) << "three coins flew and went back to the pool";

    // The shop asks for the bar's close button; it closes the shop only while the shop is open.
    EXPECT_FALSE(bar->btnClose->gameObject().ActiveSelf());
    // The message carries the name of the window that the button is to close, and the button
    // appears even before that window is open.
    Send::SendMsg(SendType::ShowTopClose, {std::any(std::string("SettingWindow"))});
    EXPECT_TRUE(bar->btnClose->gameObject().ActiveSelf());
    WindowMgr::Instance().OpenWindow("SettingWindow");
    ASSERT_TRUE(engine::ui::TapPath(bar->gameObject(), "Root/up/btnClose").ok);
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("SettingWindow"));
    EXPECT_FALSE(bar->btnClose->gameObject().ActiveSelf());
    // Closed by other means first: the button closes nothing new and hides.
    Send::SendMsg(SendType::ShowTopClose, {std::any(std::string("SettingWindow"))});
    // The handler is called directly here, with its target already closed, to show that it still
    // hides the button.
    bar->OnCloseClick();
    EXPECT_FALSE(bar->btnClose->gameObject().ActiveSelf());
    // Comparing the whole list proves that the bar itself stayed open and that nothing was opened
    // again.
    EXPECT_EQ(WindowMgr::Instance().openList, std::vector<std::string>{"TopDataWindow"});
}

TEST_F(PresentationWindowsTest, ANewTowBoatModelStandsBesideTheOldOne) {
    NewFloorWindow* w = NewFloorWindow::Instance();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->ModelList.size(), 5u);
    // Returns the indices of the active models, skipping empty slots. Comparing the whole result
    // also catches a model left on from an earlier call, such as 0 after switching to 4.
    auto shown = [](const std::vector<engine::GameObject*>& list) {
        std::vector<int> on;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i] != nullptr && list[i]->ActiveSelf()) on.push_back(static_cast<int>(i));
        return on;
    };
    // Model 0 has no predecessor, so the old side stays empty; model 4 below is shown beside model
    // 3.
    w->ShowModle(0);
    EXPECT_EQ(shown(w->ModelList), std::vector<int>{0});
    EXPECT_TRUE(shown(w->OldModelList).empty());
    EXPECT_EQ(w->Title->Text(), "UNLOCK!");
    w->ShowModle(4);
    EXPECT_EQ(shown(w->ModelList), std::vector<int>{4});
    EXPECT_EQ(shown(w->OldModelList), std::vector<int>{3});
}

TEST_F(PresentationWindowsTest, ACollectionBoatStandsInItsOwnPoseWithItsBonusInWholePercent) {
    ObjectPool::Instance().Init();
    NewFloorWindow* w = NewFloorWindow::Instance();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->pileOfStones, nullptr);
    EXPECT_EQ(w->pileOfStones->TranDatas.size(), 24u) << "a pose for every boat of the collection";
    struct Case {
        int boat;
        float bonus;
        const char* text;
    };
    // 0.3, 0.05 and 0.1 have no exact float form, yet the text must read 30, 5 and 10. A bonus of
    // 0 leaves the label empty instead of showing +0%.
    for (const Case& c : {Case{24, 0.3f, "Income <color=Orange>+30%</color>"}, Case{1, 0.05f, "Income <color=Orange>+5%</color>"},
                          Case{13, 0.1f, "Income <color=Orange>+10%</color>"}, Case{9, 0.0f, ""}}) {
        RefIllustration info;
        info.BoatIndex = c.boat;
        info.IncomePlus = c.bonus;
        // A new sink for each case keeps the message of an earlier boat from satisfying the check
        // for this one.
        engine::MemoryLogSink log;
        w->ShowNewBoat(info, true);
        ASSERT_NE(w->BoatModle, nullptr) << c.boat;
        EXPECT_EQ(w->BoatModle->Name(), "Boat" + std::to_string(c.boat) + "(Clone)");
        // The colon in this text is the full-width character; replacing it with an ASCII one
        // breaks the match.
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "transData.Name：Boat" + std::to_string(c.boat))) << c.boat;
        EXPECT_EQ(w->IncomePlus->Text(), c.text) << c.boat;
        w->OnOKClick();
        // The model is gone within a second of OK, so the next case starts without the previous
        // boat.
        UIRun(1.0);
        EXPECT_EQ(w->BoatModle, nullptr);
    }
}

TEST_F(PresentationWindowsTest, LayersSkipSmokeAndUnknownNames) {
    auto* boat = engine::GameObject::Create("Boat3");
    auto* hull = engine::GameObject::Create("Hull", boat);
    auto* smoke = engine::GameObject::Create("ChimneySmoke", boat);
    // The name of this child says nothing of smoke, so it keeps its layer only if the whole branch
    // below the smoke object is skipped.
    auto* puff = engine::GameObject::Create("Puff", smoke);
    // Layer 1 differs from the 5 expected on the hull, which makes an untouched object
    // distinguishable from a changed one.
    smoke->SetLayer(1);
    puff->SetLayer(1);
    NewFloorWindow::SetLayer(boat, "UI");
    EXPECT_EQ(boat->Layer(), 5);
    EXPECT_EQ(hull->Layer(), 5);
    EXPECT_EQ(smoke->Layer(), 1);
    EXPECT_EQ(puff->Layer(), 1);
    engine::MemoryLogSink log;
    // An unknown layer name is logged as an error and leaves the 5 from the first call in place.
    NewFloorWindow::SetLayer(boat, "Harbour");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Layer does not exist: Harbour"));
    EXPECT_EQ(boat->Layer(), 5);
}

TEST_F(PresentationWindowsTest, TheResetOfferResetsTheFloorOnlyAfterTheVideo) {
    const auto folder = std::filesystem::temp_directory_path() / "harbour_reset_offer";
    // A run that stopped at an ASSERT never reaches the removal at the end, and its old events
    // could satisfy the searches in the analytics file below.
    std::filesystem::remove_all(folder);
    engine::Analytics::Get().SetFolder(folder);
    engine::RoutineRunner runner;
    auto tables = runner.Start(RefDataMgr::Instance().Init());
    // The cap of 100 steps keeps a table load that never finishes from hanging the test.
    for (int i = 0; i < 100 && runner.IsRunning(tables); ++i) runner.Step();
    FactoryMgr::Instance().Init();
    FloorInfo* floor = FactoryMgr::Instance().GetFacotryInfoFromID(1)->GetFloorInfoFromIndex(0);
    ASSERT_NE(floor, nullptr);
    // The first floor of the first factory is built: the factory's unlock and its production start are
    // reported too.
    floor->UpgradeSuccess();
    floor->SetLevel(25);
    floor->SetPrestigeLv(2);

    SDKBundleSettings& s = SDKBundleSettings::Current();
    s.sdkKey = "test-key";
    s.enableOpenIntervalTime = false;
    s.serviceTiming = {0.1, 0.2, 5.0};
    NoAdsMgr::Instance().Init();
    AdManager::Instance().Init();
    MyAdManager::Instance().Init();
    // Steps frames of a sixtieth of a second. The advert manager is updated by hand after each UI
    // frame, with that frame's scaled and unscaled times.
    auto run = [](double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            UIFrame(1.0 / 60);
            AdManager::Instance().Update(engine::GetFrameTime().deltaTime(), engine::GetFrameTime().unscaledDeltaTime());
        }
    };
    run(0.5);

    WindowMgr::Instance().OpenWindow<ResetFloorWindow>();
    ResetFloorWindow* w = ResetFloorWindow::Instance();
    ASSERT_NE(w, nullptr);
    w->SetData(floor);
    // Prestige level 2 is shown as the finished stage 2, while the next stage and the medal
    // picture both belong to level 3.
    EXPECT_EQ(w->txtCurStage->Text(), "Stage 2 - MAX");
    EXPECT_EQ(w->txtNextStage->Text(), "Stage 3");
    EXPECT_EQ(w->txtProfit->Text(), "Profit x 4");
    EXPECT_EQ(w->imgIcon->SpriteKey(), "UI/ranking3");

    ASSERT_TRUE(engine::ui::TapPath(w->gameObject(), "Root/BG/Buttons/btnAD").ok);
    // Two seconds fall within the video, so the level must still be 2; the four that follow carry
    // it past its end.
    run(2.0);
    EXPECT_EQ(floor->PrestigeLv(), 2) << "nothing before the video has paid";
    run(4.0);
    EXPECT_EQ(floor->PrestigeLv(), 3);
    // The reset takes the level from 25 back to 1 while the prestige level rises from 2 to 3.
    EXPECT_EQ(floor->Level(), 1);
    EXPECT_FALSE(w->hasOpen);
    // The reset reached the analytics file with the placement's own video events.
    std::ifstream in(engine::Analytics::Get().Service("GameAnalytics").File());
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The searched texts include the surrounding quotes, so a longer event name that merely
    // contains one of them does not count.
    EXPECT_NE(all.find("\"FactoryUnlock:1\""), std::string::npos);
    EXPECT_NE(all.find("\"production:1\""), std::string::npos);
    EXPECT_NE(all.find("\"PrestigeUp:1:3\""), std::string::npos);
    EXPECT_NE(all.find("\"ad_aa_Total_Event:ad_Prestige_Reward_Done\""), std::string::npos);
    std::filesystem::remove_all(folder);
}

} // namespace

namespace {

class GameStateWindowsTest : public ShippedWindowsRig {};

TEST_F(GameStateWindowsTest, EachStateOpensItsScreenAndClosesTheOthers) {
    ConnectGameWindows();
    GameStateMgr::Instance().SwitchState(GameState::Loading);
    EXPECT_EQ(WindowMgr::Instance().openList, std::vector<std::string>{"LoadingWindow"});
    // This window is opened by hand and belongs to neither state, so the switch must close it
    // along with the loading screen.
    WindowMgr::Instance().OpenWindow("SettingWindow");
    GameStateMgr::Instance().SwitchState(GameState::GameOver);
    UIRun(0.5);
    EXPECT_EQ(WindowMgr::Instance().openList, std::vector<std::string>{"GameOverWindow"});
    // Leaving the open list is not enough: the loading screen's object must also be inactive after
    // the half second.
    EXPECT_FALSE(LoadingWindow::Instance()->gameObject().ActiveSelf());
}

} // namespace
