// The toasts count down and close by themselves; the black curtain covers, runs the change and uncovers.
#include "ShippedWindowsRig.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/BlackWindow.h"
#include "game/ui/MsgTipWindow.h"
#include "game/ui/OrbMsgTipWindow.h"

namespace {

// Drives two toast windows and the curtain through simulated frames of 1/60 s and checks their
// state just before and just after an expected change. Each test fetches its window through
// Instance, starts it, then steps time with UIRun. The waits add up within a test, so changing one
// of them shifts the moment of the checks after it.
class ToastAndCurtainTest : public ShippedWindowsRig {};

TEST_F(ToastAndCurtainTest, ASecondMessageReplacesTheTextButKeepsTheCountdown) {
    MsgTipWindow* tip = MsgTipWindow::Instance();
    ASSERT_NE(tip, nullptr);
    tip->ShowTip("Not much cash");
    UIRun(1.0);
    // The countdown still belongs to the first message: 1.45 s is before its 1.5 s end and 1.55 s
    // is past it. A restart here would move the end to 2.5 s.
    tip->ShowTip("Get {0} Cash!", {"120"});
    EXPECT_EQ(tip->txtTitle->Text(), "Get 120 Cash!");
    UIRun(0.45);
    EXPECT_TRUE(tip->hasOpen) << "1.45 s after the first message";
    UIRun(0.1);
    EXPECT_TRUE(tip->coDelay.has_value()) << "the closing animation has begun at 1.5 s";
    ASSERT_NE(tip->m_anim, nullptr);
    EXPECT_EQ(tip->m_anim->CurrentState(), "Close");
    UIRun(0.5);
    EXPECT_FALSE(tip->hasOpen) << "closed 1.5 s + 0.5 s after the first message";
    EXPECT_TRUE(WindowMgr::Instance().openList.empty());
}

TEST_F(ToastAndCurtainTest, TheCloseButtonShortensTheWaitOnlyOnce) {
    OrbMsgTipWindow* tip = OrbMsgTipWindow::Instance();
    ASSERT_NE(tip, nullptr);
    tip->ShowNoAdTip();
    EXPECT_EQ(tip->txtTitle->Text(), "No Ad Ready!");
    UIRun(0.3);
    ASSERT_TRUE(engine::ui::TapPath(tip->gameObject(), "Root/btnClose").ok);
    UIRun(2.0 / 60);
    ASSERT_TRUE(tip->coDelay.has_value()) << "closing starts on the next frame";
    UIRun(0.25);
    // A tap while it is already closing changes nothing: it still closes 0.5 s after it began.
    ASSERT_TRUE(engine::ui::TapPath(tip->gameObject(), "Root/btnClose").ok);
    EXPECT_EQ(tip->curTime, 0.0f);
    UIRun(0.2);
    EXPECT_TRUE(tip->hasOpen);
    // The checks fall at about 0.48 s and 0.58 s after the first tap, on either side of the 0.5 s
    // close. Had the second tap restarted the closing, the window would still be open at the
    // second check.
    UIRun(0.1);
    EXPECT_FALSE(tip->hasOpen);
}

TEST_F(ToastAndCurtainTest, TheCurtainCoversRunsTheChangeOneFrameLaterAndUncovers) {
    BlackWindow* black = BlackWindow::Instance();
    ASSERT_NE(black, nullptr);
    ASSERT_NE(black->BlackTR, nullptr);
    int changes = 0;
    black->OpenBlack([&] { ++changes; }, true, 1.0f);
    const float height = black->GetUIWindowHeight();
    EXPECT_FLOAT_EQ(height, 1334.0f);
    UIRun(0.5);
    // One frame moves the curtain about 22 of its 1334 units, so the margin of 40 units allows an
    // offset of one frame.
    EXPECT_NEAR(black->BlackTR->AnchoredPosition().y, height * 0.5f, height * 0.03f) << "half-way down";
    EXPECT_NEAR(black->BlackImg->GetColor().a, 0.5f, 0.03f);
    UIRun(0.5);
    EXPECT_EQ(changes, 0) << "the covered frame is drawn before the change";
    UIRun(2.0 / 60);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(black->IsOpen);

    // A frame-time spike while uncovering holds the curtain for that frame.
    UIRun(0.2);
    const float before = black->timer;
    // A single frame of 0.5 s is the spike; UIRun(0.5) would split the same time into 30 ordinary
    // frames.
    UIFrame(0.5);
    EXPECT_FLOAT_EQ(black->timer, before);
    UIRun(1.0);
    EXPECT_FALSE(black->hasOpen);
    EXPECT_EQ(changes, 1);
}

} // namespace
