// The collection window: entries as they stand, the video offer that fades in when diamonds fall short, a
// collected ship presented on its stage (a second one taking the stage in its own pose), and the new ship
// put on a canal once the window closes.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/economy/ProductInfo.h"
#include "game/frame/ObjectPool.h"
#include "game/progression/collection/IllustrationItem.h"
#include "game/progression/collection/IllustrationsMgr.h"
#include "game/progression/collection/IllustrationsWindow.h"
#include "game/ui/NewFloorWindow.h"
#include "game/ui/PileOfStones.h"
#include "game/ui/UIComponents.h"
#include "tests/game/progression/ProgressionWorld.h"
#include "tests/game/ui/WindowTestRig.h"

namespace {

// Opens the collection window on a world with one canal built and checks its entries, the delayed
// video offer and the stage that presents a new ship. Tests act through the items' own methods,
// such as CallUpgrade and FreeUnlock, then read the widgets, the currency and IllustrationsMgr.
// Collecting a ship opens NewFloorWindow and notes the ship in the collection window, which puts
// it on a canal when it closes. Delays and fades advance only as far as a test runs them with
// UIRun.
class IllustrationsWindowTest : public ProgressionWorld {
  protected:
    void SetUp() override {
        ProgressionWorld::SetUp();
        RegisterGameUIComponents();
        ObjectPool::Instance().Init();
        IllustrationsMgr::Instance().Init();
        currency.SetGold(1e12);
        ASSERT_TRUE(Floor(1, 1).TryUnlock(true, false));
    }
    // No UI time is run here, so a test can measure the video offer's delay from the moment of
    // opening.
    IllustrationsWindow& Open() {
        WindowMgr::Instance().OpenWindow("IllustrationsWindow");
        IllustrationsWindow* window = IllustrationsWindow::Instance();
        EXPECT_NE(window, nullptr);
        return *window;
    }
    // Reads the widget's own active flag and ignores its parents; a null widget counts as hidden.
    // The second overload does the same for images and labels.
    static bool Shown(engine::ui::Button* b) { return b != nullptr && b->gameObject().ActiveSelf(); }
    static bool Shown(engine::ui::Graphic* g) { return g != nullptr && g->gameObject().ActiveSelf(); }
};

TEST_F(IllustrationsWindowTest, EntriesShowWhatIsCollectedAndTheOneWayToCollectTheRest) {
    currency.SetDiamond(100);
    IllustrationsWindow& window = Open();
    ASSERT_EQ(window.illustrationItems.size(), 8u);
    const IllustrationItem& rowing = *window.GetItem(1);
    EXPECT_TRUE(Shown(rowing.Icon));
    EXPECT_FALSE(Shown(rowing.LockIcon));
    EXPECT_EQ(rowing.Name->Text(), "Rowing Boat");
    EXPECT_FALSE(Shown(rowing.btnFreeUnlock) || Shown(rowing.btnDiamondUpgrade)) << "collected: no button";
    EXPECT_FALSE(rowing.Bg->ActiveSelf()) << "a free ship has no bonus";

    const IllustrationItem& punt = *window.GetItem(2);
    EXPECT_EQ(punt.Name->Text(), "???");
    EXPECT_TRUE(Shown(punt.LockIcon));
    EXPECT_FALSE(Shown(punt.btnFreeUnlock)) << "needs two canals";

    const IllustrationItem& cruiser = *window.GetItem(5);
    EXPECT_TRUE(Shown(cruiser.btnDiamondUpgrade));
    EXPECT_EQ(cruiser.txtDiamond->Text(), "30");
    EXPECT_EQ(cruiser.txtPlusIncome->Text(), "+??%");
    EXPECT_FALSE(cruiser.block->ActiveSelf());
    EXPECT_FALSE(Shown(window.GetItem(6)->btnDiamondUpgrade)) << "ship 6 needs two canals";

    // Pays ship 5's price, 100 - 30 = 70, and redraws the item in place, so the reference taken
    // earlier shows the real name and bonus in place of the question marks.
    window.GetItem(5)->CallUpgrade();
    EXPECT_EQ(currency.Diamond(), 70.0);
    EXPECT_TRUE(IllustrationsMgr::Instance().GetInfo(5)->isUnlock());
    EXPECT_EQ(cruiser.txtPlusIncome->Text(), "+5%");
    EXPECT_EQ(cruiser.Name->Text(), "Pleasure Cruiser");
    EXPECT_TRUE(window.NeedFocusNewBoat);
    EXPECT_EQ(window.FocusNewBoatIndex, 5);

    // Halves round to the even number: 12.5 gives 12, where rounding up would give 13, and 13.5
    // gives 14. Rounding also hides the inexactness of floats such as 0.05.
    for (const auto& [plus, percent] : {std::pair{0.125f, 12}, {0.135f, 14}, {0.05f, 5}, {0.3f, 30}})
        EXPECT_EQ(IllustrationItem::PlusPercent(plus), percent) << plus;
}

TEST_F(IllustrationsWindowTest, TooFewDiamondsCoverThePriceAndFadeInTheVideoASecondLater) {
    // One diamond short of the price of 30, so the price is covered at once while the video offer
    // waits.
    currency.SetDiamond(29);
    IllustrationsWindow& window = Open();
    IllustrationItem& cruiser = *window.GetItem(5);
    EXPECT_TRUE(cruiser.block->ActiveSelf());
    EXPECT_FALSE(Shown(cruiser.btnAD));
    UIRun(0.9);
    EXPECT_FALSE(Shown(cruiser.btnAD));
    // 1.2 seconds after opening the offer is on and still partly transparent; by 1.8 seconds the
    // fade is complete.
    UIRun(0.3);
    ASSERT_TRUE(Shown(cruiser.btnAD));
    EXPECT_LT(cruiser.canvasGroup->Alpha(), 1.0f) << "fading in";
    UIRun(0.6);
    EXPECT_FLOAT_EQ(cruiser.canvasGroup->Alpha(), 1.0f);

    cruiser.CallUpgrade();
    EXPECT_EQ(currency.Diamond(), 29.0) << "a diamond tap without the diamonds does nothing";
    currency.SetDiamond(40);
    EXPECT_FALSE(cruiser.block->ActiveSelf());
    EXPECT_FALSE(Shown(cruiser.btnAD));
    // Starts a new delay that the next change must cancel. The two seconds run afterwards outlast
    // the delay and the fade, so an offer left over from this refresh would be visible.
    currency.SetDiamond(20);
    currency.SetDiamond(35); // the fade-in started at 20 belongs to a refresh that is over
    UIRun(2.0);
    EXPECT_FALSE(Shown(cruiser.btnAD));
}

TEST_F(IllustrationsWindowTest, ACollectedShipIsPresentedAndSailsOnACanalOnceTheWindowCloses) {
    // Ship 2 is free but needs two canals; SetUp built only the first.
    ASSERT_TRUE(Floor(1, 2).TryUnlock(true, false));
    Run(20); // boats on the lines
    currency.SetDiamond(100);
    IllustrationsWindow& window = Open();
    IllustrationItem& punt = *window.GetItem(2);
    ASSERT_TRUE(Shown(punt.btnFreeUnlock));
    punt.FreeUnlock();
    EXPECT_TRUE(IllustrationsMgr::Instance().GetInfo(2)->isUnlock());
    EXPECT_FALSE(Shown(punt.btnFreeUnlock));

    NewFloorWindow* stage = NewFloorWindow::Instance();
    ASSERT_NE(stage, nullptr);
    ASSERT_TRUE(stage->hasOpen);
    ASSERT_NE(stage->BoatModle, nullptr);
    EXPECT_EQ(stage->BoatModle->Name(), "Boat2(Clone)");
    EXPECT_EQ(stage->Title->Text(), "UNLOCK!");
    EXPECT_EQ(stage->IncomePlus->Text(), "") << "a free ship has no bonus";
    const auto& poses = stage->pileOfStones->TranDatas;
    ASSERT_EQ(poses.size(), 24u) << "one pose per ship model";
    // Poses are stored in reverse order of the ship models, so ship n has pose size - n: with 24
    // poses, ship 2 uses pose 22 and ship 5 uses pose 19.
    EXPECT_EQ(stage->BoatModle->transform().LocalScale(), poses[poses.size() - 2].LocalScale);

    // A second ship while the stage is up stands in its own pose.
    window.GetItem(5)->CallUpgrade();
    ASSERT_NE(stage->BoatModle, nullptr);
    EXPECT_EQ(stage->BoatModle->Name(), "Boat5(Clone)");
    EXPECT_EQ(stage->BoatModle->transform().LocalScale(), poses[poses.size() - 5].LocalScale);
    EXPECT_EQ(poses[poses.size() - 5].Name, "Boat5");
    EXPECT_EQ(stage->IncomePlus->Text(), "Income <color=Orange>+5%</color>")
        << "the float 0.05 x 100 shown as 5";
    // The window remembers only the latest ship, so 5 has replaced 2 as the one to put on a canal.
    EXPECT_EQ(window.FocusNewBoatIndex, 5);
    // The stage goes first so that the model's return to the pool can be checked before the
    // collection window closes and sends the ship out.
    WindowMgr::Instance().CloseWindow<NewFloorWindow>();
    UIRun(0.5);
    EXPECT_EQ(stage->BoatModle, nullptr) << "back to the pool";

    WindowMgr::Instance().CloseWindow<IllustrationsWindow>();
    UIRun(0.5);
    int sailing = 0;
    // Only these two floors are built. Each boat with model 5 adds one, so the total also shows
    // that the ship was not placed twice.
    for (int id : {1, 2})
        for (const auto& product : Floor(1, id).productInfoList)
            sailing += product->modelIndex == 5;
    EXPECT_EQ(sailing, 1) << "the new ship is on a canal";
    EXPECT_FALSE(window.NeedFocusNewBoat);
}

} // namespace
