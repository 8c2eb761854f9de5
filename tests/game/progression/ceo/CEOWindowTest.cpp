// The CEO window: the free first hire, a priced hire refused with its tip, rows with their level, skills and
// buttons, greyed buttons while the diamonds are short, the video button within the day's videos.
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/UISystem.h"
#include "game/progression/ceo/CEOMgr.h"
#include "game/progression/ceo/CEOWindow.h"
#include "game/scene/Util.h"
#include "game/services/NoAdsMgr.h"
#include "game/ui/BtnColorProxy.h"
#include "game/ui/MsgTipWindow.h"
#include "game/ui/UIComponents.h"
#include "tests/game/economy/EconomyWorld.h"
#include "tests/game/ui/WindowTestRig.h"

namespace {

// Opens the real CEO window and drives it the way a player does: taps go through a button's path,
// and results are read back from labels, visibility and button colour. SetUp brings up the UI
// components and managers, and each test sets diamonds and levels before calling Open. Paths start
// either at the window's root or at one row's own object from window.views. Both tests share the
// currency and CEOMgr state, so a tap in the window shows up there and a currency change shows up
// in the window.
class CEOWindowTest : public EconomyWorld {
  protected:
    void SetUp() override {
        EconomyWorld::SetUp();
        RegisterGameUIComponents();
        NoAdsMgr::Instance().Init();
        CEOMgr::Instance().Init();
        Restart();
    }
    // Half a second of UI time passes before the instance is looked up. The check is an EXPECT
    // because ASSERT cannot be used in a function that returns a value.
    CEOWindow& Open() {
        WindowMgr::Instance().OpenWindow("CEOWindow");
        UIRun(0.5);
        CEOWindow* window = CEOWindow::Instance();
        EXPECT_NE(window, nullptr);
        return *window;
    }
    static std::string Text(engine::GameObject* obj, const char* path) {
        auto* label = Util::GetChildControl<engine::ui::Label>(obj, path);
        return label != nullptr ? label->Text() : "<none>";
    }
    // Counts parents too: a child under a hidden parent is not shown. A missing child also gives
    // false, so only a true result proves that the path exists.
    static bool Shown(engine::GameObject* obj, const char* path) {
        engine::GameObject* child = Util::GetChild(obj, path);
        return child != nullptr && child->ActiveInHierarchy();
    }
    static bool Normal(engine::GameObject* obj, const char* path) {
        auto* proxy = Util::GetChildControl<BtnColorProxy>(obj, path);
        return proxy != nullptr && proxy->IsNormal();
    }
};

TEST_F(CEOWindowTest, FreeFirstHireThenAPricedOneRefusedWithoutDiamonds) {
    currency.SetDiamond(0);
    CEOWindow& window = Open();
    ASSERT_TRUE(window.hasOpen);
    engine::GameObject* root = &window.gameObject();
    ASSERT_EQ(window.views.size(), 8u);
    EXPECT_EQ(Text(root, "Root/BG/hire/btnHire/txtCount"), "Free");
    EXPECT_TRUE(Normal(root, "Root/BG/hire/btnHire"));
    EXPECT_TRUE(Shown(window.views[0]->go, "unactive"));
    EXPECT_EQ(Text(root, "Root/BG/txtPlus"), "Free Ads: 10/10");

    ASSERT_TRUE(engine::ui::TapPath(*root, "Root/BG/hire/btnHire").ok);
    engine::GameObject* first = window.views[0]->go;
    EXPECT_FALSE(Shown(first, "unactive"));
    EXPECT_EQ(Text(first, "BG/Text"), "Lv 1");
    EXPECT_EQ(Text(first, "BG/Text (1)"), "Harbour Master");
    EXPECT_EQ(Text(first, "BG/Text (2)"), "Canal profit +5%\nOffline time +48 min");
    EXPECT_EQ(Text(first, "BG/btnCollect/txtCount"), "10");
    EXPECT_TRUE(Shown(first, "BG/btnCollect"));
    EXPECT_FALSE(Normal(first, "BG/btnCollect")) << "greyed: no diamonds";
    EXPECT_TRUE(Shown(first, "BG/btnAD")) << "a video gives the level instead";

    EXPECT_EQ(Text(root, "Root/BG/hire/btnHire/txtCount"), "20");
    EXPECT_FALSE(Normal(root, "Root/BG/hire/btnHire"));
    // The tap itself succeeds on a greyed button, so the grey is only a colour. The refusal shows
    // in the hire count staying at 1 and in the tip.
    ASSERT_TRUE(engine::ui::TapPath(*root, "Root/BG/hire/btnHire").ok);
    EXPECT_EQ(CEOMgr::Instance().HireCount(), 1) << "refused";
    ASSERT_NE(MsgTipWindow::Instance(), nullptr);
    EXPECT_TRUE(MsgTipWindow::Instance()->hasOpen);
    EXPECT_EQ(MsgTipWindow::Instance()->txtTitle->Text(), "Not much diamonds");

    // 30 diamonds cover both the next hire at 20 and the level at 10, so both buttons turn normal
    // without reopening the window. The level then leaves 30 - 10 = 20.
    currency.SetDiamond(30);
    EXPECT_TRUE(Normal(root, "Root/BG/hire/btnHire")) << "diamonds redraw the window";
    EXPECT_TRUE(Normal(first, "BG/btnCollect"));
    EXPECT_FALSE(Shown(first, "BG/btnAD"));
    ASSERT_TRUE(engine::ui::TapPath(*first, "BG/btnCollect").ok);
    EXPECT_EQ(Text(first, "BG/Text"), "Lv 2");
    EXPECT_EQ(Text(first, "BG/Text (2)"), "Canal profit +10%\nOffline time +96 min");
    EXPECT_EQ(currency.Diamond(), 20.0);
}

TEST_F(CEOWindowTest, TopLevelRowsHaveNoButtonsAndTheHirePanelGoesWhenAllAreHired) {
    // The row with Index 2 stops at level 3, below the top, so views[1] still has a level to sell
    // while views[0] shows the max mark.
    for (const auto& info : CEOMgr::Instance().InfoList())
        info->SetLv(info->refCEO->Index == 2 ? 3 : 5);
    // Uses up all ten videos of the day. With no diamonds the video button would otherwise be
    // offered, as in the test above.
    NoAdsMgr::Instance().AddRewardPlusCount(AdType::CEO, 10);
    currency.SetDiamond(0);
    CEOWindow& window = Open();
    EXPECT_FALSE(Shown(&window.gameObject(), "Root/BG/hire"));
    EXPECT_FALSE(Shown(window.views[0]->go, "BG/btnCollect"));
    EXPECT_FALSE(Shown(window.views[0]->go, "BG/btnAD"));
    EXPECT_TRUE(Shown(window.views[0]->go, "BG/max"));
    EXPECT_TRUE(Shown(window.views[1]->go, "BG/btnCollect"));
    EXPECT_FALSE(Shown(window.views[1]->go, "BG/max"));
    EXPECT_FALSE(Shown(window.views[1]->go, "BG/btnAD")) << "no CEO videos left today";
    EXPECT_EQ(Text(&window.gameObject(), "Root/BG/txtPlus"), "Free Ads: 0/10");
}

} // namespace
