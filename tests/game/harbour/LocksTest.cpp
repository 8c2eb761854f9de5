// The lock staircase of a floor's canal: layout, stages, gate and chamber timings, a boat's passage.
#include <gtest/gtest.h>

#include "game/harbour/ChannelInfo.h"
#include "game/harbour/LockLayout.h"
#include "game/harbour/WaterLevelInfo.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

/// A floor's locks without the floor: the gates, surfaces and channel of one position.
struct Staircase {
    explicit Staircase(int position, std::vector<double> fractions = {0.1, 0.4, 0.7}, double length = 1000.0) {
        LockLayout::Build(nullptr, 1, position, LockLayout::HasWaterNum(position), doors, surfaces);
        channel = ChannelInfo(nullptr, nullptr, length, fractions, &doors);
    }
    /// Runs frames for `seconds`; returns the time at which `done` first held (or -1).
    template <class Pred>
    float RunUntil(float seconds, Pred done) {
        for (float t = 0.0f; t < seconds; t += kDt) {
            LockLayout::Update(doors, surfaces, 1.0f, kDt);
            if (done()) return t + kDt;
        }
        return -1.0f;
    }
    void Run(float seconds) {
        RunUntil(seconds, [] { return false; });
    }
    WaterLevelInfo& Chamber(int k) { return static_cast<WaterLevelInfo&>(*surfaces[static_cast<size_t>(k) + 1]); }

    std::vector<DoorInfo> doors;
    LockLayout::Surfaces surfaces;
    ChannelInfo channel;
};

TEST(LockLayoutTest, GatesAndSurfacesFollowThePosition) {
    struct Case {
        int position;
        std::vector<int> gateHeights;
        std::vector<int> surfaceHeights;
    };
    const Case cases[] = {
        {1, {0, 0}, {0, 0, 1}},
        {2, {0, 0}, {0, 0, 1}},
        {3, {0, 1, 1}, {0, 0, 1, 2}},
        {4, {0, 1, 1}, {0, 0, 1, 2}},
        {5, {0, 1, 2, 2}, {0, 0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        Staircase s(c.position);
        std::vector<int> gates, surfaces;
        for (const auto& d : s.doors) gates.push_back(d.HeightIndex);
        for (const auto& w : s.surfaces) surfaces.push_back(w->initHeight);
        EXPECT_EQ(gates, c.gateHeights);
        EXPECT_EQ(surfaces, c.surfaceHeights);
        EXPECT_TRUE(s.doors.back().IsLastDoor);
        EXPECT_TRUE(s.Chamber(static_cast<int>(s.doors.size()) - 2).isLast);
        // A fresh staircase: every gate up, every chamber full, the open canal at its fixed level.
        for (const auto& d : s.doors) EXPECT_EQ(d.height, 1.0f);
        for (size_t k = 1; k + 1 < s.surfaces.size(); ++k) EXPECT_EQ(s.surfaces[k]->LocalWaterLevel(), 1.0f);
    }
}

TEST(ChannelTest, StagesOfADistance) {
    Staircase s(1);
    EXPECT_EQ(s.channel.FixedDistanceDivede, (std::vector<double>{100, 400, 700, 1000}));
    EXPECT_EQ(s.channel.MaxStage(), 2);
    EXPECT_DOUBLE_EQ(s.channel.OverDistance, 700.0);
    EXPECT_DOUBLE_EQ(s.channel.ViewEndProcess(), 700.0);
    EXPECT_TRUE(s.channel.isLastStage(3));
    const std::pair<double, int> cases[] = {{0, 0}, {50, 0}, {100, 0}, {101, 1}, {400, 1}, {401, 2}, {701, 3}, {1200, 0}};
    for (auto [d, stage] : cases) EXPECT_EQ(s.channel.RelatedToStatge(d, true), stage) << d;

    ChannelInfo open(nullptr, nullptr, 500.0, {}, nullptr);
    EXPECT_DOUBLE_EQ(open.OverDistance, 500.0);
}

TEST(ChannelTest, ABoatWaitsForTheGateBelowItsStage) {
    Staircase s(1);
    int stage = -1;
    EXPECT_TRUE(s.channel.CanMove(50, true, stage));
    EXPECT_EQ(stage, 0);
    EXPECT_FALSE(s.channel.CanMove(150, true, stage));
    EXPECT_EQ(stage, 1);
    EXPECT_TRUE(s.channel.CanMove(800, true, stage)) << "the last stage is open water";

    s.doors[0].height = 0.001f;
    EXPECT_FALSE(s.channel.CanMove(150, true, stage));
    s.doors[0].height = 0.0f;
    EXPECT_TRUE(s.channel.CanMove(150, true, stage));
}

TEST(GateTest, ACallLowersTheGateAheadInThreeSeconds) {
    Staircase s(1);
    LockLayout::Call(s.doors, 1, true);
    EXPECT_FALSE(s.doors[0].isUp);
    const float t = s.RunUntil(10.0f, [&] { return s.doors[0].ISDown(); });
    EXPECT_NEAR(t, 3.0f, 2 * kDt);
    // The chamber behind it spilled down to the canal below as it went.
    EXPECT_EQ(s.Chamber(0).LocalWaterLevel(), 0.0f);
}

TEST(GateTest, CallsOutsideTheLocksDoNothing) {
    for (int stage : {0, 3, -1}) {
        Staircase s(1);
        LockLayout::Call(s.doors, stage, true);
        for (const auto& d : s.doors) EXPECT_EQ(d.GoalValue, 1.0f) << stage;
    }
    Staircase s(1);
    LockLayout::Call(s.doors, 1, false);
    EXPECT_EQ(s.doors[0].GoalValue, 1.0f) << "only boats going up call the lock";
}

TEST(GateTest, AGateWaitsForTheOneBelowToBeShut) {
    Staircase s(3);
    s.doors[0].height = 0.99f;
    s.doors[1].SetGoal(false);
    s.doors[1].Update(1.0f, 0.5f);
    EXPECT_EQ(s.doors[1].height, 1.0f);
    s.doors[0].height = 1.0f;
    s.doors[1].Update(1.0f, 0.5f);
    EXPECT_NEAR(s.doors[1].height, 1.0f - 0.5f / 3.0f, 1e-6f);
}

TEST(GateTest, TheTopGateWaitsForAFullChamber) {
    Staircase s(1);
    s.Chamber(0).waterLevel = 0.9f;
    s.doors[1].SetGoal(false);
    // 0.1 of a chamber takes 0.8 s to fill at show step 1; the gate does not move before.
    const float full = s.RunUntil(5.0f, [&] { return s.Chamber(0).LocalWaterLevel() >= 1.0f; });
    EXPECT_NEAR(full, 0.8f, 2 * kDt);
    EXPECT_GT(s.doors[1].height, 0.9f);
    const float down = s.RunUntil(5.0f, [&] { return s.doors[1].ISDown(); });
    EXPECT_NEAR(down, 3.0f, 2 * kDt);
}

TEST(ChamberTest, RefillsInEightSecondsBehindAShutGate) {
    Staircase s(1);
    s.Chamber(0).waterLevel = 0.0f;
    const float valve = s.RunUntil(2.0f, [&] { return s.Chamber(0).GateOpenValue >= 1.0f; });
    EXPECT_NEAR(valve, 0.5f, 2 * kDt);
    const float full = s.RunUntil(10.0f, [&] { return s.Chamber(0).LocalWaterLevel() >= 1.0f; });
    EXPECT_NEAR(valve + full, 8.0f, 2 * kDt);
    // Full again: the valve closes.
    s.Run(0.6f);
    EXPECT_EQ(s.Chamber(0).GateOpenValue, 0.0f);
}

TEST(ChamberTest, ALowerChamberFillsFromTheOneAbove) {
    Staircase s(3);
    s.Chamber(0).waterLevel = 0.0f;
    s.Chamber(1).waterLevel = 0.5f;
    s.Run(1.0f);
    EXPECT_NEAR(s.Chamber(0).LocalWaterLevel(), 0.125f, 0.01f);
    // The upper chamber passes water down and takes as much from the canal above.
    EXPECT_NEAR(s.Chamber(1).LocalWaterLevel(), 0.5f, 0.01f);
    EXPECT_EQ(s.surfaces.back()->LocalWaterLevel(), 0.0f) << "the open canal never changes";
}

TEST(ChamberTest, ABoatFloatsOnTheSurfaceOfItsStage) {
    Staircase s(1);
    EXPECT_FLOAT_EQ(LockLayout::GetCurWaterY(s.surfaces, 2), 1.0f);
    EXPECT_FLOAT_EQ(LockLayout::GetCurWaterY(s.surfaces, 0), 0.0f);
    EXPECT_FLOAT_EQ(LockLayout::GetCurWaterY(s.surfaces, 3), 1.0f);
    s.Chamber(0).waterLevel = 0.25f;
    EXPECT_FLOAT_EQ(LockLayout::GetCurWaterY(s.surfaces, 2), 0.25f);
}

TEST(PassageTest, ABoatClimbsOneLock) {
    Staircase s(1);
    // Stage 1: the bottom gate goes down, draining the chamber to the boat's level.
    LockLayout::Call(s.doors, 1, true);
    s.RunUntil(5.0f, [&] { return s.doors[0].ISDown(); });
    EXPECT_EQ(s.Chamber(0).LocalWaterLevel(), 0.0f);
    // Stage 2: the gate behind it shuts (3 s), the chamber refills (8 s), then the top gate opens (3 s).
    LockLayout::Call(s.doors, 2, true);
    const float t = s.RunUntil(20.0f, [&] { return s.doors[1].ISDown(); });
    EXPECT_NEAR(t, 14.0f, 0.1f);
    EXPECT_EQ(s.doors[0].height, 1.0f);
    EXPECT_EQ(s.Chamber(0).LocalWaterLevel(), 1.0f);
    int stage = 0;
    EXPECT_TRUE(s.channel.CanMove(450, true, stage));
}

TEST(PassageTest, ResetShutsEveryGateAndFillsEveryChamber) {
    Staircase s(5);
    LockLayout::Call(s.doors, 1, true);
    s.Run(4.0f);
    LockLayout::Reset(s.doors, s.surfaces);
    for (const auto& d : s.doors) EXPECT_EQ(d.height, 1.0f);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(s.Chamber(k).LocalWaterLevel(), 1.0f);
        EXPECT_EQ(s.Chamber(k).GateOpenValue, 0.0f);
    }
}

} // namespace
