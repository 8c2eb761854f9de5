// Tractors beside a floor's locks: how many, how fast, when they pull, back off or drive back, and where
// they stop on their track.
#include <gtest/gtest.h>

#include "engine/core/FrameTime.h"
#include "tests/game/economy/EconomyWorld.h"

namespace {

// Steps single tractors by hand with a fixed frame time and checks where they stand on their track
// and how far they move the boat. Built raises floor 1 to a level, puts a boat on it and makes the
// tractors look up their current boat again; Step begins a frame and updates one tractor. The
// fixture's boat pointer is replaced on each call of Built, so it refers to the latest boat.
class TractorTest : public EconomyWorld {
protected:
    /// Floor 1 built at `level`, with one boat of its own at `progress` as its current one.
    FloorInfo& Built(int level, float progress) {
        FloorInfo& floor = Floor(1, 1);
        // This first upgrade happens even on a built floor, so repeated calls have to ask for a
        // higher level than before.
        floor.UpgradeSuccess();
        while (floor.Level() < level) floor.UpgradeSuccess();
        boat = floor.AddProductInfo(floor.NewProductInfo(), 1);
        boat->Progress = progress;
        for (auto& t : floor.TractorInfos) t.ReFindCurProductInfo();
        return floor;
    }
    void Step(TractorInfo& t, float dt = 0.1f) {
        engine::GetFrameTime().BeginFrame(dt);
        t.Update(1.0f, FloorInfo::TractorSpeed, FloorInfo::ProductinfoSpeed);
    }
    ProductInfo* boat = nullptr;
};

TEST_F(TractorTest, MoreTractorsDriveFaster) {
    // The multiplier is 1.2 with a second tractor and 1.2 * 1.2 = 1.44 with three.
    const std::pair<int, float> cases[] = {{1, 1.0f}, {10, 1.2f}, {16, 1.44f}};
    for (auto [level, mul] : cases) {
        FloorInfo& floor = Built(level, 0);
        TractorInfo& t = floor.TractorInfos.front();
        Step(t);
        EXPECT_FLOAT_EQ(t.SpeedMul, mul) << level;
    }
}

TEST_F(TractorTest, WithNothingToPullTheyDriveBackToTheirPlaces) {
    FloorInfo& floor = Built(16, 100);
    for (auto& t : floor.TractorInfos) t.CurDistance = 100;
    TractorInfo& first = floor.TractorInfos.front();
    Step(first);
    // Driving back is at double speed: 1.44 * 0.1 * 10 * 2 = 2.88, so 100 becomes 97.12.
    EXPECT_FLOAT_EQ(first.CurDistance, 100 - 1.44f * 0.1f * 10 * 2);
    // A hundred such steps could cover 288, well over the 100 to go, so the tractors must stop at
    // their places and not run on.
    for (int i = 0; i < 100; ++i)
        for (auto& t : floor.TractorInfos) Step(t);
    for (const auto& t : floor.TractorInfos) EXPECT_FLOAT_EQ(t.CurDistance, 10.0f * t.Order);
    EXPECT_FLOAT_EQ(boat->Progress, 100) << "a tractor pulls nothing it has not reached";
}

TEST_F(TractorTest, TheyPullTheirBoatSlowlyAtAShutGateAndBackOffWhenAhead) {
    // A long floor of the fishing-ground layout: the tractors pull from 455 on and stay 10 behind.
    FloorInfo& floor = Floor(2, 8);
    ASSERT_TRUE(floor.isLongFloor());
    floor.UpgradeSuccess();
    ProductInfo* item = floor.AddProductInfo(floor.NewProductInfo(), 1);
    item->Progress = 500; // in the first lock stage, its gate still shut
    TractorInfo& t = floor.TractorInfos.front();
    ASSERT_EQ(t.Order, 1);
    t.ReFindCurProductInfo();

    t.CurDistance = 100; // ahead of 500 - 455 + 10 + 10 = 65: it backs off three times as fast
    Step(t);
    EXPECT_FLOAT_EQ(t.CurDistance, 97.0f);
    EXPECT_FLOAT_EQ(item->Progress, 500.0f);

    t.CurDistance = 60;
    Step(t);
    EXPECT_FLOAT_EQ(t.CurDistance, 60.3f) << "at 0.3 of its speed while the boat waits";
    // Height 0 opens the gate; the step then grows from 0.3 to the full 10 * 0.1 = 1.
    floor.doorInfos[0].height = 0.0f;
    Step(t);
    EXPECT_FLOAT_EQ(t.CurDistance, 61.3f);
    EXPECT_NEAR(item->Progress, 500.1f, 1e-4f) << "and the boat gets a small extra push";
}

TEST_F(TractorTest, TheyLetGoAtTheTopGateAndStayOnTheirTrack) {
    FloorInfo& floor = Built(16, 250);
    TractorInfo& t = floor.TractorInfos.front();
    boat->HasReachLastDoor = true;
    Step(t);
    EXPECT_EQ(t.CurProductInfo(), nullptr);
    ProductInfo* next = floor.AddProductInfo(floor.NewProductInfo(), 1);
    next->Progress = 250;
    Step(t);
    EXPECT_EQ(t.CurProductInfo(), next) << "the floor's new current boat";

    const float length = t.TrackLength();
    ASSERT_GT(length, 60.0f);
    for (auto& tractor : floor.TractorInfos) {
        tractor.CurDistance = 10 * length;
        Step(tractor);
        // With three tractors in a row, 10 apart, order 3 may reach the end and order 1 stops 20
        // before it, so they keep their spacing.
        EXPECT_FLOAT_EQ(tractor.CurDistance, length - 10.0f * (3 - tractor.Order));
        tractor.CurDistance = -5;
        Step(tractor);
        EXPECT_FLOAT_EQ(tractor.CurDistance, 10.0f * tractor.Order);
    }
}

TEST_F(TractorTest, ALockedFloorHasNoneAndAResetSendsThemHome) {
    EXPECT_TRUE(Floor(1, 2).TractorInfos.empty());
    FloorInfo& floor = Built(16, 250);
    for (auto& t : floor.TractorInfos) t.CurDistance = 77;
    floor.Reset();
    for (const auto& t : floor.TractorInfos) {
        EXPECT_FLOAT_EQ(t.CurDistance, 10.0f * t.Order);
        // The reset empties the floor's list of boats, so a pointer kept here would refer to a
        // boat no longer on the floor.
        EXPECT_EQ(t.CurProductInfo(), nullptr);
    }
    EXPECT_TRUE(floor.productInfoList.empty());
}

} // namespace
