// The device's ad card: it comes up with the video, counts down, and only then can be closed.
#include "ShippedWindowsRig.h"

#include "engine/services/AdService.h"
#include "engine/ui/Label.h"
#include "game/services/AdManager.h"
#include "game/services/MyAdManager.h"
#include "game/services/NoAdsMgr.h"
#include "game/services/SDKBundleSettings.h"
#include "game/ui/AdCardWindow.h"
#include "game/ui/GameWindows.h"
#include "game/ui/OrbMsgTipWindow.h"

namespace {

// Plays rewarded videos through the ad managers and watches the windows that answer. SetUp fills
// the SDK settings first, then starts NoAdsMgr, AdManager and MyAdManager on top of them. Run
// steps the interface and AdManager together, so a card's count and its reward move on the same
// frames. One test follows a video to its payment and close, the other asks for a video when none
// can be filled.
class AdCardTest : public ShippedWindowsRig {
protected:
    void SetUp() override {
        ShippedWindowsRig::SetUp();
        SDKBundleSettings& s = SDKBundleSettings::Current();
        s.sdkKey = "test-key";
        s.desktop = {"rv", "is", "bn"};
        s.enableOpenIntervalTime = false;
        s.serviceTiming = {0.1, 0.2, 5.0};
        ConnectGameWindows();
        NoAdsMgr::Instance().Init();
        AdManager::Instance().Init();
        MyAdManager::Instance().Init();
        // The player closes the card, as on a phone.
        engine::AdService::Get().SetAutoClose(false);
    }
    static void Run(double seconds) {
        // The small tolerance keeps rounding in the summed steps from adding a frame: 0.5 s is
        // meant to be 30 frames of 1/60 s.
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) {
            UIFrame(1.0 / 60);
            AdManager::Instance().Update(engine::GetFrameTime().deltaTime(), engine::GetFrameTime().unscaledDeltaTime());
        }
    }
};

TEST_F(AdCardTest, TheCardCountsDownAndClosesOnlyAfterTheReward) {
    Run(0.5);
    bool paid = false;
    MyAdManager::Instance().ShowRewardAD(AdType::Spin, [&] { paid = true; });
    AdCardWindow* card = AdCardWindow::Instance();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->hasOpen);
    EXPECT_EQ(card->txtKind->Text(), "Rewarded video");
    Run(2.1);
    EXPECT_EQ(card->txtCount->Text(), "3");
    EXPECT_FALSE(card->btnClose->gameObject().ActiveSelf());
    EXPECT_FALSE(engine::ui::TapPath(card->gameObject(), "Root/btnClose").ok) << "no way out before the end";
    // Together with the 2.1 s above this makes 5.2 s of video, enough for the reward to have been
    // paid.
    Run(3.1);
    EXPECT_TRUE(paid);
    EXPECT_TRUE(card->hasOpen) << "the card waits for the player";
    ASSERT_TRUE(engine::ui::TapPath(card->gameObject(), "Root/btnClose").ok);
    EXPECT_FALSE(card->hasOpen);
    EXPECT_FALSE(AdManager::Instance().IsPlayingAD);
}

TEST_F(AdCardTest, AMissingVideoShowsTheAdvertisingToast) {
    // The fill goes off before any frame runs, so the half second below brings in no rewarded
    // video.
    engine::AdService::Get().SetFill(engine::AdFormat::Rewarded, false);
    Run(0.5);
    bool paid = false;
    MyAdManager::Instance().ShowRewardAD(AdType::Offline, [&] { paid = true; });
    OrbMsgTipWindow* tip = OrbMsgTipWindow::Instance();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->hasOpen);
    EXPECT_EQ(tip->txtTitle->Text(), "Not AD Ready,Please Wait!");
    EXPECT_FALSE(AdCardWindow::Instance()->hasOpen);
    // Six seconds outlast the 5.2 s in which the other test gets its reward, so a late payment
    // would show here.
    Run(6);
    EXPECT_FALSE(paid);
}

} // namespace
