// The research window: its tabs, what a row shows, buying from a row and the redraw that follows.
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/UISystem.h"
#include "game/progression/upgrades/UpgradeWindow.h"
#include "game/scene/Util.h"
#include "game/services/NoAdsMgr.h"
#include "game/ui/UIComponents.h"
#include "tests/game/economy/EconomyWorld.h"
#include "tests/game/ui/WindowTestRig.h"

namespace {

// The window is driven as a player would see it: its cells are read by path and its buttons are
// tapped, while the balance and levels are checked in the managers behind it.
class UpgradeWindowTest : public EconomyWorld {
  protected:
    void SetUp() override {
        EconomyWorld::SetUp();
        // The game's own interface components must be registered before a window that uses them is
        // built.
        RegisterGameUIComponents();
        NoAdsMgr::Instance().Init();
        UpgradeMgr::Instance().Init();
    }
    UpgradeWindow& Open() {
        WindowMgr::Instance().OpenWindow("UpgradeWindow");
        // Gives the window half a second of interface frames to open and fill its lists before
        // anything is read.
        UIRun(0.5);
        UpgradeWindow* window = UpgradeWindow::Instance();
        // An ASSERT cannot be used here, since it needs a function that returns nothing.
        EXPECT_NE(window, nullptr);
        return *window;
    }
    static std::string Text(engine::GameObject* cell, const char* path) {
        auto* label = Util::GetChildControl<engine::ui::Label>(cell, path);
        return label != nullptr ? label->Text() : "<none>";
    }
    static bool Shown(engine::GameObject* cell, const char* path) {
        engine::GameObject* child = Util::GetChild(cell, path);
        // Looks at the child's own switch alone, not at its parents. A path that does not exist
        // counts as hidden.
        return child != nullptr && child->ActiveSelf();
    }
};

TEST_F(UpgradeWindowTest, RowsShowTheirUpgradeAndABuyRedrawsThem) {
    // Enough for the first level at 429 but not for the second: 371 coins are left and the next
    // price is 300 x 1.86 = 558.
    currency.SetGold(800);
    UpgradeWindow& window = Open();
    ASSERT_TRUE(window.hasOpen);
    ASSERT_NE(window.common->list, nullptr);
    EXPECT_EQ(window.common->list->Count(), 9);
    EXPECT_EQ(window.epic->list->Count(), 6);
    engine::GameObject* cell = window.common->list->CellFor(1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(Text(cell, "BG/txtName"), "Better Cargo");
    EXPECT_EQ(Text(cell, "BG/txtDesc"), "Cargo value +25%");
    EXPECT_EQ(Text(cell, "BG/txtLv"), "LV 0");
    // The label holds the bonus reached so far and stays empty at level 0.
    EXPECT_EQ(Text(cell, "BG/fillBg/Text"), "");
    EXPECT_FALSE(Shown(cell, "BG/Btns/btnUpgrade/unactive")) << "429 coins are at hand";
    EXPECT_EQ(window.txtPlus->Text(), "Free Ads: 15/15");

    engine::GameObject* button = Util::GetChild(cell, "BG/Btns/btnUpgrade");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(engine::ui::Tap(*button).ok);
    EXPECT_EQ(UpgradeMgr::Instance().GetProfit(ProfitType::ProductPrice, 1), 0.25f);
    EXPECT_EQ(currency.Gold(), 800.0 - 429.0);
    // The same cell is read again with no reopening and no frames in between, so the purchase
    // itself must have redrawn the row.
    EXPECT_EQ(Text(cell, "BG/txtLv"), "LV 1");
    EXPECT_EQ(Text(cell, "BG/fillBg/Text"), "+25%");
    EXPECT_TRUE(Shown(cell, "BG/Btns/btnUpgrade/unactive")) << "the next level costs 558";
    EXPECT_TRUE(Shown(cell, "BG/Btns/btnAds")) << "too dear: a free level for a video";
}

TEST_F(UpgradeWindowTest, TabsShowOneListAtATimeAndTheChoiceStays) {
    UpgradeWindow& window = Open();
    EXPECT_TRUE(Shown(&window.gameObject(), "Root/BG/Common"));
    EXPECT_FALSE(Shown(&window.gameObject(), "Root/BG/Epic"));
    ASSERT_TRUE(engine::ui::TapPath(window.gameObject(), "Root/BG/btnEpic").ok);
    EXPECT_FALSE(Shown(&window.gameObject(), "Root/BG/Common"));
    EXPECT_TRUE(Shown(&window.gameObject(), "Root/BG/Epic"));

    // Takes the first epic row to its top level while the window is still open; the reopened list
    // has to show it as finished, with no buy button.
    UpgradeMgr::Instance().GetTypeList(UpgradeType::Epic)[0]->SetLv(10);
    WindowMgr::Instance().CloseWindow("UpgradeWindow");
    UIRun(0.5);
    Open();
    // Read through the reference from the first Open, so the test relies on the window object, and
    // the tab chosen in it, surviving the close.
    EXPECT_EQ(window.upgradeType, UpgradeType::Epic);
    EXPECT_TRUE(Shown(&window.gameObject(), "Root/BG/Epic"));
    engine::GameObject* maxed = window.epic->list->CellFor(0);
    ASSERT_NE(maxed, nullptr);
    EXPECT_TRUE(Shown(maxed, "BG/over"));
    EXPECT_FALSE(Shown(maxed, "BG/Btns/btnUpgrade"));
}

} // namespace
