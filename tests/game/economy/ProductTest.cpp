// Boats on a floor's line: their speeds, waiting at gates, the exit held on the fishing-ground layout, and the
// bonus of a collected boat model.
#include <gtest/gtest.h>

#include "engine/core/FrameTime.h"
#include "game/frame/RefIllustration.h"
#include "tests/game/economy/EconomyWorld.h"
#include "tests/game/economy/MessageLog.h"

namespace {

// Puts single boats at chosen places on a floor's line, runs one update each and checks how far
// they went or what they earned. Boat adds a boat through the floor itself and then sets its
// progress by hand. Step fixes the frame time, updates once and returns the distance, so a result
// of 0 means the boat was held. Floors and factories come from the EconomyWorld fixture, and a
// boat stays on its floor, where later boats can be held by it.
class ProductTest : public EconomyWorld {
protected:
    /// A boat of the floor at a progress, as the floor puts one on its line.
    ProductInfo& Boat(FloorInfo& floor, float progress, bool finished = false) {
        ProductInfo* item = floor.AddProductInfo(floor.NewProductInfo(), 1);
        item->Progress = progress;
        item->FirstComplete = finished;
        return *item;
    }
    /// Moves one boat one step of `dt` seconds at multiplier 1 and returns how far it went.
    float Step(ProductInfo& item, float dt = 0.1f) {
        // Update is given no time step, so the frame time has to be set first; otherwise the
        // distance would depend on whatever frame came before.
        engine::GetFrameTime().BeginFrame(dt);
        const float before = item.Progress;
        item.Update(1.0f, FloorInfo::ProductinfoSpeed);
        return item.Progress - before;
    }
    static engine::Vec3 PointAt(const FloorInfo& floor, float d) {
        const engine::Spline* s = floor.moveHelp->GetSpline();
        return s->EvaluatePosition(s->DistanceToFraction(d));
    }
};

TEST_F(ProductTest, DoubleSpeedAtTheStartAndHalfAgainOnTheWayOut) {
    FloorInfo& floor = Floor(1, 1);
    const float firstEnd = static_cast<float>(floor.ChannelInfo.FixedDistanceDivede[0]);
    ASSERT_GT(firstEnd, 160.0f) << "the start section lies in the open water before the first gate";
    // The plain speed is 10 a second, or 1.0 in a step of 0.1 s, as the boat at 151 shows. At 10
    // it doubles to 2.0, and a finished boat beyond OverDistance makes 1.5.
    EXPECT_FLOAT_EQ(Step(Boat(floor, 10)), 2.0f);
    EXPECT_FLOAT_EQ(Step(Boat(floor, 151)), 1.0f);
    const float out = static_cast<float>(floor.ChannelInfo.OverDistance) + 20.0f;
    EXPECT_FLOAT_EQ(Step(Boat(floor, out, true)), 1.5f);
    EXPECT_FLOAT_EQ(Boat(floor, 0).PreProces, 150.0f);
    EXPECT_FLOAT_EQ(Boat(Floor(2, 8), 0).PreProces, 446.0f) << "a long floor of the fishing-ground layout";
}

TEST_F(ProductTest, ABoatAtAShutGateWaitsAndCallsTheLock) {
    FloorInfo& floor = Floor(1, 1);
    const auto& ends = floor.ChannelInfo.FixedDistanceDivede;
    ProductInfo& boat = Boat(floor, static_cast<float>(ends[0]) + 1.0f);
    EXPECT_EQ(Step(boat), 0.0f);
    EXPECT_FALSE(floor.doorInfos[0].isUp) << "the gate ahead was told to go down";
    EXPECT_FALSE(boat.HasReachLastDoor);

    ProductInfo& top = Boat(floor, static_cast<float>(ends[1]) + 1.0f);
    // Makes sure the second section's end is this floor's last stage; HasReachLastDoor below is
    // expected only there.
    EXPECT_EQ(floor.ChannelInfo.RelatedToStatge(top.Progress, true), floor.ChannelInfo.MaxStage());
    EXPECT_EQ(Step(top), 0.0f);
    EXPECT_TRUE(top.HasReachLastDoor) << "it stands at the top gate";
}

TEST_F(ProductTest, FinishedBoatsOfTheLowFloorsGiveWayOnTheFishingGroundLayout) {
    FloorInfo& low = Floor(2, 6);
    FloorInfo& high = Floor(2, 8);
    // Find a place past 400 on the low line with a boat of the high line just ahead and to the side.
    float p = 0, q = -1;
    for (float a = 401; a < low.LineLength() && q < 0; a += 5) {
        const engine::Vec3 here = PointAt(low, a);
        for (float b = 0; b < high.LineLength() && q < 0; b += 5) {
            const engine::Vec3 there = PointAt(high, b);
            // With the low boat at x 500, z 100, a match lies strictly between x 350 and 500 and
            // between z 100 and 160. The first match ends both loops, and q stays at -1 if there
            // is none.
            if (here.x - 150 < there.x && there.x < here.x && here.z < there.z && there.z < here.z + 60) {
                p = a;
                q = b;
            }
        }
    }
    ASSERT_GE(q, 0.0f) << "the lines of floors 6 and 8 never come close";

    ProductInfo& boat = Boat(low, p, true);
    ASSERT_EQ(boat.BlockFloorinfo.size(), 3u) << "floors 3 to 5 of its factory";
    // The control step: the same boat moves while the high line is empty, so the later stop can
    // only come from the boat added there.
    EXPECT_GT(Step(boat), 0.0f) << "no boat on the high floor yet";
    Boat(high, q);
    EXPECT_TRUE(boat.NeedPause());
    EXPECT_EQ(Step(boat), 0.0f) << "held while the high floor's boat crosses ahead";

    // The bound is exclusive: exactly 400 does not block, which is why the search above starts at
    // 401.
    boat.Progress = 400;
    EXPECT_FALSE(boat.FloorBlock(&high)) << "only past 400";
    ProductInfo& onFirstPass = Boat(low, p);
    EXPECT_FALSE(onFirstPass.NeedPause()) << "a boat on its first pass is never held";

    EXPECT_TRUE(Boat(Floor(2, 8), 0).BlockFloorinfo.empty()) << "the high floors are never held";
    EXPECT_TRUE(Boat(Floor(1, 1), 0).BlockFloorinfo.empty()) << "nor is any boat of the first layout";
}

TEST_F(ProductTest, ACollectedBoatModelEarnsItsBonusOnEveryStage) {
    const RefIllustration* model = nullptr;
    for (const auto& [index, record] : RefIllustration::cacheMap)
        if (!model && record->IncomePlus > 0.0f) model = record.get();
    ASSERT_NE(model, nullptr) << "the collection has a model with a bonus";

    MessageLog log({SendType::PlusReward});
    for (int factory : {1, 3}) {
        FloorInfo& floor = Floor(factory, factory == 1 ? 1 : 11);
        floor.UpgradeSuccess();
        Factory(factory).SetCoin(0);
        ProductInfo* boat = floor.AddProductInfo(floor.NewProductInfo(), model->Index);
        // A lowered gate lets the boat through in this step, so the stage is paid at once.
        floor.doorInfos[0].height = 0.0f;
        boat->Progress = static_cast<float>(floor.ChannelInfo.FixedDistanceDivede[0]) + 1.0f;
        Step(*boat);
        const double stage = floor.Gain() * 5;
        // With a Gain of 3 and a bonus of 0.5 the stage is worth 15 and the sum 22.5; nearbyint
        // makes that 22, since halves go to the even number by default.
        EXPECT_DOUBLE_EQ(Factory(factory).Coin(), std::nearbyint(stage + stage * model->IncomePlus)) << factory;
    }
    const auto sent = log.Of(SendType::PlusReward);
    ASSERT_EQ(sent.size(), 1u) << "only the factory on screen shows the bonus";
    EXPECT_DOUBLE_EQ(MsgArg<double>(sent[0], 1), Floor(1, 1).Gain() * 5 * model->IncomePlus);
}

} // namespace
