// The ship collection: lists for every factory with copies of their own, the collect on a factory's first
// canal, the ship collected for free sailing next, the badge's condition, and a new world.
#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "game/frame/LocalSave.h"
#include "game/progression/collection/IllustrationsMgr.h"
#include "game/scene/ModelDistribute.h"
#include "tests/game/economy/MessageLog.h"
#include "tests/game/progression/ProgressionWorld.h"

namespace {

// Checks the ship collection against real factories: building floors unlocks ships, and the tests
// read the entries, the saved flags and the ship models handed out for sailing. SetUp initialises
// the collection and gives enough gold to build freely. Collected state and the ships waiting to
// sail live in the shared IllustrationsMgr, and calling Init again reads the saved flags back. A
// factory other than the first must be made current with SetCurFactoryID before Build, or the
// collection does not hear of its floors.
class IllustrationsMgrTest : public ProgressionWorld {
  protected:
    void SetUp() override {
        ProgressionWorld::SetUp();
        ill.Init();
        currency.SetGold(1e12);
    }
    /// Builds floors 1 ... n of a factory at once (the factory must be the one on screen for the collection
    /// to hear of it, as in the game).
    void Build(int factory, int n) {
        // Floor ids run on across factories, five to each: floor 1 of factory 2 is 5 * (2 - 1) + 1
        // = 6.
        for (int i = 1; i <= n; ++i)
            ASSERT_TRUE(Floor(factory, 5 * (factory - 1) + i).TryUnlock(true, false)) << "floor " << i;
    }
    // GetInfo gives null for an unknown index, so this is only for entries that exist.
    IllustrationsInfo& Entry(int index) { return *ill.GetInfo(index); }

    IllustrationsMgr& ill = IllustrationsMgr::Instance();
};

TEST_F(IllustrationsMgrTest, EveryFactoryHasEightShipsAndLaterFactoriesCollectTheirOwnCopies) {
    struct Case {
        int factory;
        int firstIndex;
        int sourceFactory;
    };
    // Factories 1 to 3 number their ships without a gap (1, 9, 17), while later ones start at 10 *
    // (factory - 1), so factory 4 starts at 30. Their ships repeat those of factories 1, 2, 3 in
    // turn: factory 7 matches factory 1 and factory 8 matches factory 2.
    for (const Case c : {Case{1, 1, 1}, Case{3, 17, 3}, Case{4, 30, 1}, Case{5, 40, 2}, Case{6, 50, 3},
                         Case{7, 60, 1}, Case{8, 70, 2}}) {
        const auto& list = ill.GetInfoAtWorld(c.factory);
        const auto& source = ill.GetInfoAtWorld(c.sourceFactory);
        ASSERT_EQ(list.size(), 8u) << "factory " << c.factory;
        for (size_t i = 0; i < list.size(); ++i) {
            const RefIllustration& row = list[i]->refIllustration;
            EXPECT_EQ(row.Index, c.firstIndex + static_cast<int>(i)) << "factory " << c.factory;
            EXPECT_EQ(row.BelongWorldType, c.factory);
            EXPECT_EQ(row.BoatIndex, source[i]->refIllustration.BoatIndex) << "the same ship model";
            EXPECT_EQ(row.UnlockDiamond, source[i]->refIllustration.UnlockDiamond);
        }
    }
    EXPECT_TRUE(ill.GetInfoAtWorld(9).empty());
    EXPECT_EQ(ill.GetInfo(99), nullptr);

    Entry(30).CallUnlock();
    EXPECT_TRUE(LocalSave::GetBool("IllustrationsInfo_isUnlock_30", false));
    EXPECT_FALSE(Entry(1).isUnlock()) << "factory 4's copy is its own";
    // Init loads the entries again, so the unlock seen afterwards comes from the saved flag and
    // not from memory.
    ill.Init();
    EXPECT_TRUE(Entry(30).isUnlock()) << "read back at the next start";
}

TEST_F(IllustrationsMgrTest, TheFirstCanalCollectsTheFreeShipAndLaterFreeShipsWaitForThePlayer) {
    // The log must exist before the first floor is built, since that build sends the message.
    MessageLog log({SendType::IllustrationUnlock});
    Build(1, 1);
    EXPECT_TRUE(Entry(1).isUnlock()) << "free, one canal";
    EXPECT_FALSE(Entry(5).isUnlock()) << "one canal, but paid";
    ASSERT_EQ(log.Of(SendType::IllustrationUnlock).size(), 1u);
    EXPECT_EQ(std::any_cast<int>(log.Of(SendType::IllustrationUnlock)[0][0]), 1);
    EXPECT_EQ(std::any_cast<int>(log.Of(SendType::IllustrationUnlock)[0][1]), 1);

    // Brings the factory to three canals: enough for ships 2 and 3, which still wait to be
    // collected, and too few for ship 4.
    ASSERT_TRUE(Floor(1, 2).TryUnlock(true, false));
    ASSERT_TRUE(Floor(1, 3).TryUnlock(true, false));
    EXPECT_FALSE(Entry(2).isUnlock()) << "free with two canals, but not by itself";
    EXPECT_FALSE(Entry(3).isUnlock());
    EXPECT_TRUE(Entry(3).ReachPreCondition());
    EXPECT_FALSE(Entry(4).ReachPreCondition()) << "needs five canals";

    mgr.SetCurFactoryID(2);
    Build(2, 1);
    EXPECT_TRUE(Entry(9).isUnlock()) << "factory 2's first free ship";
    EXPECT_FALSE(Entry(40).isUnlock()) << "factory 5's copy is untouched";
}

TEST_F(IllustrationsMgrTest, AShipCollectedForFreeSailsNextThenBoatsDrawAmongAllCollected) {
    Build(1, 3);
    EXPECT_EQ(ill.GetHasUnlockShopIndex(1), std::vector<int>{1});
    // Collecting takes two steps here: the first marks the ship as unlocked, the second puts it in
    // line to sail next.
    Entry(2).RefrshUnlockState();
    ill.AddNewUnlockShip(1, 2);
    Entry(3).RefrshUnlockState();
    ill.AddNewUnlockShip(1, 3);
    // Ships in line come out last in, first out, and each draw removes one: 2 then 3 were added,
    // so 3 is drawn before 2. The collected list keeps both.
    EXPECT_EQ(ModelDistribute::Instance().GetRandomShipModelIndex(1), 3) << "the newest first";
    EXPECT_EQ(ModelDistribute::Instance().GetRandomShipModelIndex(1), 2);
    EXPECT_EQ(ill.GetHasUnlockShopIndex(1), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ModelDistribute::Instance().GetRandomShipModelIndex(2), 1) << "nothing collected: the default";
}

TEST_F(IllustrationsMgrTest, TheBadgeCountsShipsOfTheFactoryOnScreenThatCanBeCollectedNow) {
    Build(1, 1); // ship 1 is collected; ship 5 costs 30 diamonds, ship 2 needs two canals
    struct Case {
        double diamonds;
        int canals;
        bool expected;
    };
    // 29 diamonds are one short of ship 5 and 30 are exactly enough. The last case has no diamonds
    // but a second canal, which makes ship 2 free. It has to come last because the floor stays
    // built.
    for (const Case c : {Case{29, 1, false}, Case{30, 1, true}, Case{0, 2, true}}) {
        if (c.canals == 2 && Floor(1, 2).Level() == 0) {
            ASSERT_TRUE(Floor(1, 2).TryUnlock(true, false));
        }
        currency.SetDiamond(c.diamonds);
        EXPECT_EQ(ill.HasAnyCanUnlock(), c.expected) << c.diamonds << " diamonds, " << c.canals << " canals";
    }
    mgr.SetCurFactoryID(2);
    EXPECT_FALSE(ill.HasAnyCanUnlock()) << "factory 2 has nothing built";
}

TEST_F(IllustrationsMgrTest, ANewWorldLocksEveryShipAgain) {
    Build(1, 2);
    Entry(2).RefrshUnlockState();
    ill.AddNewUnlockShip(1, 2);
    // Ship 70 belongs to factory 8, which is not on screen, so the reset is shown to reach every
    // factory's list.
    Entry(70).CallUnlock();
    ill.Reset();
    for (const auto& [factory, list] : ill.keyValuePairs)
        for (const auto& info : list)
            EXPECT_FALSE(info->isUnlock()) << info->refIllustration.Index;
    // The default is true, so this passes only if the reset really stored false; a key that was
    // merely missing would fail.
    EXPECT_FALSE(LocalSave::GetBool("IllustrationsInfo_isUnlock_70", true));
    EXPECT_TRUE(ill.GetHasUnlockShopIndex(1).empty()) << "no ship of the old world waits to sail";
}

} // namespace
