// The missions window: a row per slot, progress shown while open, and a collected row that slides out and
// comes back with the slot's new mission while the window refuses to close.
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/frame/RefLanguage.h"
#include "game/progression/missions/MissionMgr.h"
#include "game/progression/missions/MissionWindow.h"
#include "tests/game/economy/MessageLog.h"
#include "tests/game/progression/ProgressionWorld.h"
#include "tests/game/ui/WindowTestRig.h"

namespace {

// Opens the real missions window over the manager's three slots and checks what the rows show.
// Progress goes in as MissionValueAdd messages and comes out in the row's text, fill and collect
// button. OnCollectClick pays at once, but the row changes only as the UI clock runs, so tests of
// the slide have to call UIRun. The random generator is not seeded, because the rows checked here
// come from the fixed scripted missions.
class MissionWindowTest : public ProgressionWorld {
  protected:
    void SetUp() override {
        ProgressionWorld::SetUp();
        MissionMgr::Instance().Init();
    }
    MissionWindow& Open() {
        WindowMgr::Instance().OpenWindow("MissionWindow");
        MissionWindow* window = MissionWindow::Instance();
        // EXPECT and not ASSERT, since a fatal assertion needs a function that returns void.
        EXPECT_NE(window, nullptr);
        return *window;
    }
    static std::string Desc(const MissionView& row) { return row.txtDesc != nullptr ? row.txtDesc->Text() : "<none>"; }
    static void Report(MissionType type, double value, int factory) {
        Send::SendMsg(SendType::MissionValueAdd, {std::any(type), std::any(value), std::any(factory)});
    }
};

TEST_F(MissionWindowTest, RowsFollowTheSlotsAndTheirProgress) {
    MissionWindow& window = Open();
    ASSERT_TRUE(window.hasOpen);
    ASSERT_EQ(window.views.size(), 3u);
    EXPECT_EQ(Desc(*window.views[0]), "Build canal 2 in factory 1");
    EXPECT_EQ(Desc(*window.views[1]), "Build canal No.3");
    EXPECT_EQ(Desc(*window.views[2]), "Open 2 factories");
    EXPECT_EQ(window.views[2]->txtCount->Text(), "15");
    // This object covers the collect button while the mission is unfinished, and goes away once 3
    // of 3 is reached.
    EXPECT_TRUE(window.views[1]->btnCollectUnactive->ActiveSelf());

    Report(MissionType::ReachFloorAny, 2, 0);
    // The fill is progress over target, here 2 of 3.
    EXPECT_FLOAT_EQ(window.views[1]->fill->FillAmount(), 2.0f / 3.0f);
    Report(MissionType::ReachFloorAny, 3, 0);
    EXPECT_FALSE(window.views[1]->btnCollectUnactive->ActiveSelf());

    RefLanguage::SetTextLanguage(SystemLanguage::German);
    // The rows redraw on this message, so it follows the change of language.
    Send::SendMsg(SendType::LangChange);
    EXPECT_EQ(Desc(*window.views[1]), "Baue Kanal Nr. 3");
}

TEST_F(MissionWindowTest, CollectedRowSlidesOutAndItsNewMissionSlidesIn) {
    MissionWindow& window = Open();
    Report(MissionType::ReachFloor, 2, 1);
    MessageLog log({SendType::ShowFlyCoin});
    const double diamonds = currency.Diamond();
    window.views[0]->OnCollectClick();
    EXPECT_EQ(currency.Diamond(), diamonds + 5);
    ASSERT_EQ(log.Of(SendType::ShowFlyCoin).size(), 1u);
    // The third argument is the number of diamonds that fly, equal to the reward.
    EXPECT_EQ(MsgArg<int>(log.Of(SendType::ShowFlyCoin)[0], 2), 5);
    EXPECT_TRUE(window.inAnim);
    EXPECT_EQ(Desc(*window.views[0]), "Build canal 2 in factory 1") << "the old row stays while it slides out";

    window.OnCloseClick(); // ignored while the row moves
    EXPECT_TRUE(window.hasOpen);
    // After 0.6 s the old row is out and the text is the new mission's.
    UIRun(0.6);
    EXPECT_FALSE(window.inAnim);
    EXPECT_EQ(Desc(*window.views[0]), "Build canal 5 in factory 1");
    // The second run leaves time for the row to settle before the close is tried again.
    UIRun(0.6);
    window.OnCloseClick();
    EXPECT_FALSE(window.hasOpen);
}

} // namespace
