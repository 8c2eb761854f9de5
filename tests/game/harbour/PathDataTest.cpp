// Walks the authored path and anchor templates of both factory layouts and checks what the harbour's code
// relies on: one entry per floor position, the stage geometry of every canal, and where paths meet.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "game/frame/ObjectPool.h"
#include "game/harbour/PathDataTool.h"
#include "game/harbour/CoinCountPosData.h"
#include "game/harbour/FactoryUIPosData.h"
#include "game/harbour/FishLineData.h"
#include "game/harbour/FloorUIPosData.h"
#include "game/harbour/LinePlusLvUpFXPosData.h"
#include "game/harbour/RoleInTowData.h"
#include "game/harbour/RoleWolkRoad.h"
#include "game/harbour/ShipLineData.h"
#include "game/harbour/TowBoatPosData.h"
#include "game/harbour/TracksPathData.h"
#include "game/harbour/littleBoadGoBackLinesData.h"

namespace {

using engine::Vec3;

constexpr int kChambers[5] = {1, 1, 2, 2, 3};
constexpr float kStep = 21.5f;
constexpr int kLayoutFactory[2] = {1, 2}; // a factory of each layout

bool IsLongFloor(int layout, int floor) {
    return layout == 2 && floor >= 3;
}
float LayoutLift(int layout, int floor) {
    return IsLongFloor(layout, floor) ? 21.0f : 0.0f;
}

float GroundDistance(const Vec3& a, const Vec3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

/// The smallest ground distance between a point and a path, with the distance along the path where it
/// happens.
std::pair<float, float> Nearest(MoveHelp& path, const Vec3& p) {
    std::pair<float, float> best{1e9f, 0.0f};
    for (float d = 0.0f; d <= path.Lenght; d += 1.0f) {
        const float g = GroundDistance(path.GetByDistance(d).position, p);
        if (g < best.first) best = {g, d};
    }
    return best;
}

class PathData : public ::testing::Test {
  protected:
    void SetUp() override {
        ObjectPool::Instance().Init();
        PathDataTool::InitAll();
    }
    engine::MemoryLogSink log; // constructed before SetUp runs
};

TEST_F(PathData, EveryFloorPositionHasItsPathsAndAnchors) {
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
    for (int layout = 1; layout <= 2; ++layout) {
        const int factory = kLayoutFactory[layout - 1];
        for (int floor = 1; floor <= 5; ++floor) {
            SCOPED_TRACE("layout " + std::to_string(layout) + " floor " + std::to_string(floor));
            EXPECT_TRUE(ShipLineData::Instance().GetMoveHelp(floor, factory));
            EXPECT_TRUE(TracksPathData::Instance().GetMoveHelp(floor, true, factory));
            EXPECT_TRUE(TracksPathData::Instance().GetMoveHelp(floor, false, factory));
            EXPECT_TRUE(littleBoadGoBackLinesData::Instance().GetMoveHelp(floor, factory));
            EXPECT_TRUE(TowBoatPosData::Instance().GetMoveHelp(floor, factory));
            EXPECT_TRUE(LinePlusLvUpFXPosData::Instance().GetPos(floor, factory));
            EXPECT_TRUE(FactoryUIPosData::Instance().GetMoveHelp(floor, factory));
            EXPECT_TRUE(FloorUIPosData::Instance().GetTipTr(floor, factory));
            EXPECT_TRUE(FloorUIPosData::Instance().GetMainTr(floor, factory));
            // One coin anchor per stage a boat can be paid for, and the free stage after the first pass.
            for (int stage = 1; stage <= kChambers[floor - 1] + 2; ++stage) {
                engine::Transform* anchor =
                    CoinCountPosData::Instance().GetDiviedeData(floor, stage - 1, factory);
                ASSERT_TRUE(anchor) << "stage " << stage;
                // Above the water the boat floats on in that stage.
                const float water =
                    kStep * std::min(stage - 1, kChambers[floor - 1]) + LayoutLift(layout, floor);
                EXPECT_GT(anchor->Position().y, water) << "stage " << stage;
            }
        }
    }
    const auto& lines = ShipLineData::Instance();
    EXPECT_EQ(lines.ShipMoveHelp_World1.size(), 5u);
    EXPECT_EQ(lines.ShipMoveHelp_World2.size(), 5u);
    EXPECT_EQ(lines.GetMoveHelp(6, 1), lines.GetMoveHelp(1, 1));
    EXPECT_EQ(lines.GetMoveHelp(10, 4), lines.ShipMoveHelp_World1[4].get());
    EXPECT_EQ(lines.GetMoveHelp(3, 5), lines.ShipMoveHelp_World2[2].get());
    EXPECT_EQ(FishLineData::Instance().ShipMoveHelp.size(), 4u);
    ASSERT_EQ(RoleInTowData::Instance().ShipMoveHelp_World1.size(), 5u);
    for (const auto& deck : RoleInTowData::Instance().ShipMoveHelp_World1)
        EXPECT_EQ(deck.size(), 4u);

    // Templates whose anchors alone are used are not shown; the others stay in the scene.
    EXPECT_FALSE(
        TracksPathData::Instance().GetMoveHelp(1, true, 1)->GetSpline()->gameObject().ActiveInHierarchy());
    EXPECT_FALSE(TowBoatPosData::Instance().GetMoveHelp(1, 1)->gameObject().ActiveInHierarchy());
    EXPECT_TRUE(lines.GetMoveHelp(1, 1)->GetSpline()->gameObject().ActiveInHierarchy());
}

TEST_F(PathData, CanalsFitTheStagesOfTheirLocks) {
    for (int layout = 1; layout <= 2; ++layout) {
        const int factory = kLayoutFactory[layout - 1];
        for (int floor = 1; floor <= 5; ++floor) {
            SCOPED_TRACE("layout " + std::to_string(layout) + " floor " + std::to_string(floor));
            MoveHelp* line = ShipLineData::Instance().GetMoveHelp(floor, factory);
            const std::vector<double>& divides = ShipLineData::Instance().GetDiviedeData(floor, factory);
            const int chambers = kChambers[floor - 1];
            // N + 2 division points make N + 3 stage ends with the line's end.
            ASSERT_EQ(divides.size(), static_cast<size_t>(chambers + 2));
            for (size_t i = 0; i < divides.size(); ++i) {
                EXPECT_GT(divides[i], i == 0 ? 0.0 : divides[i - 1]);
                EXPECT_LT(divides[i], 1.0);
            }
            const double firstWait = divides.front() * line->Lenght;
            const double topWait = divides[divides.size() - 2] * line->Lenght;
            const double over = divides.back() * line->Lenght;
            // The double-speed start and the tractors' pick-up both come before the first gate.
            const bool isLong = IsLongFloor(layout, floor);
            EXPECT_GT(firstWait, isLong ? 446.0 : 150.0);
            EXPECT_GT(firstWait, isLong ? 455.0 : 180.0);
            // The golden ship pays along at least 70 units after its start offset of 50.
            EXPECT_GE(over - 50.0, 70.0);
            // A tow boat turns back 20 units before the end; there must be a way out after the first pass.
            EXPECT_GT(line->Lenght - 20.0, over);

            // Tractors wait from their resting place near the pick-up point and can follow up to the top
            // gate.
            for (bool left : {true, false}) {
                MoveHelp* track = TracksPathData::Instance().GetMoveHelp(floor, left, factory);
                const double pickUp = isLong ? 455.0 : 180.0;
                EXPECT_GE(track->Lenght, topWait - pickUp) << (left ? "left" : "right");
                const Vec3 start = track->GetByDistance(0.0f).position;
                const Vec3 beside = line->GetByDistance(static_cast<float>(pickUp)).position;
                EXPECT_LT(GroundDistance(start, beside), 40.0f) << (left ? "left" : "right");
                // The left track lies on the left of the direction of travel.
                const auto& s = line->GetByDistance(static_cast<float>(pickUp));
                const Vec3 toTrack = start - s.position;
                const float side = s.forward.x * toTrack.z - s.forward.z * toTrack.x;
                EXPECT_EQ(side > 0.0f, left);
            }
        }
    }
}

TEST_F(PathData, TowBoatsComeHomeToTheirBerths) {
    for (int layout = 1; layout <= 2; ++layout) {
        const int factory = kLayoutFactory[layout - 1];
        for (int floor = 1; floor <= 5; ++floor) {
            SCOPED_TRACE("layout " + std::to_string(layout) + " floor " + std::to_string(floor));
            MoveHelp* back = littleBoadGoBackLinesData::Instance().GetMoveHelp(floor, factory);
            MoveHelp* line = ShipLineData::Instance().GetMoveHelp(floor, factory);
            const Vec3 berth = TowBoatPosData::Instance().GetMoveHelp(floor, factory)->Position();
            EXPECT_LT(GroundDistance(back->GetByProcess(1.0f).position, berth), 1.0f);
            EXPECT_LT(GroundDistance(back->GetByProcess(0.0f).position, line->GetByProcess(1.0f).position),
                      1.0f);
        }
    }
}

TEST_F(PathData, FishingGroundRoutesMeetWhereShipsWait) {
    FishLineData& fish = FishLineData::Instance();
    // Every fish ends at the dock, where fish are carried on to the ship.
    const Vec3 dock = fish.ToShip->GetByProcess(0.0f).position;
    for (auto& line : fish.ShipMoveHelp)
        EXPECT_LT(GroundDistance(line->GetByProcess(1.0f).position, dock), 1.0f);
    EXPECT_LT(GroundDistance(fish.ShipCome1->GetByProcess(1.0f).position,
                             fish.ShipCome2->GetByProcess(0.0f).position),
              1.0f);
    EXPECT_LT(
        GroundDistance(fish.ShipCome2->GetByProcess(1.0f).position, fish.ShipGo->GetByProcess(0.0f).position),
        1.0f);
    EXPECT_LT(
        GroundDistance(fish.ShipGo->GetByProcess(0.0f).position, fish.ToShip->GetByProcess(1.0f).position),
        10.0f);

    // Coming in, a ship waits between 230 and 280 for boats of floors 1 and 2 between progress 420 and 550:
    // the way in must cross one of those lines there, just past the waiting stretch.
    auto crossesAfter = [](MoveHelp& route, float from, float to, int firstFloor, int lastFloor, float lo,
                           float hi) {
        for (float d = from; d <= to; d += 1.0f) {
            const Vec3 p = route.GetByDistance(d).position;
            for (int floor = firstFloor; floor <= lastFloor; ++floor) {
                auto [gap, progress] = Nearest(*ShipLineData::Instance().GetMoveHelp(floor, 2), p);
                if (gap < 2.0f && progress >= lo && progress <= hi) return true;
            }
        }
        return false;
    };
    EXPECT_FALSE(crossesAfter(*fish.ShipCome1, 0.0f, 229.0f, 1, 2, 0.0f, 1e9f))
        << "nothing to cross before waiting";
    EXPECT_TRUE(crossesAfter(*fish.ShipCome1, 280.0f, 320.0f, 1, 2, 420.0f, 550.0f));
    // Leaving, it waits at the dock (the first 30 units) for boats of floors 3 to 5 between 366 and 516.
    EXPECT_TRUE(crossesAfter(*fish.ShipGo, 30.0f, 80.0f, 3, 5, 366.0f, 516.0f));
}

TEST_F(PathData, FinishedBoatsOfTheLowFloorsCanMeetTheLongFloorsTraffic) {
    // A finished boat of floor 1 or 2 of the fishing-ground layout past progress 400 holds while a boat of
    // floors 3 to 5 is within 150 units behind it in x and 60 above it in z: the canals must come that close.
    for (int low = 1; low <= 2; ++low) {
        MoveHelp* line = ShipLineData::Instance().GetMoveHelp(low, 2);
        bool meets = false;
        for (float p = 401.0f; p < line->Lenght && !meets; p += 5.0f) {
            const Vec3 a = line->GetByDistance(p).position;
            for (int high = 3; high <= 5 && !meets; ++high) {
                MoveHelp* other = ShipLineData::Instance().GetMoveHelp(high, 2);
                for (float q = 0.0f; q < other->Lenght && !meets; q += 5.0f) {
                    const Vec3 b = other->GetByDistance(q).position;
                    meets = a.x - 150.0f < b.x && b.x < a.x && a.z < b.z && b.z < a.z + 60.0f;
                }
            }
        }
        EXPECT_TRUE(meets) << "floor " << low;
    }
}

TEST_F(PathData, TowerVisitorsWalkToTheTowerAndClimbItsDecks) {
    RoleWolkRoad& road = RoleWolkRoad::Instance();
    const Vec3 tower = road.ComeLine->GetByProcess(1.0f).position;
    EXPECT_LT(GroundDistance(road.OutLine->GetByProcess(0.0f).position, tower), 1.0f);
    EXPECT_GT(road.ComeLine->Lenght, 60.0f);
    for (size_t deck = 0; deck < RoleInTowData::Instance().ShipMoveHelp_World1.size(); ++deck) {
        for (int line = 0; line < 4; ++line) {
            MoveHelp* path = RoleInTowData::Instance().GetRandomeLine(static_cast<int>(deck), line);
            ASSERT_TRUE(path);
            // About ten seconds of climbing at visitors' pace, near the tower.
            EXPECT_NEAR(path->Lenght, 30.0f, 8.0f) << deck << "/" << line;
            EXPECT_LT(GroundDistance(path->GetByProcess(0.0f).position, tower), 40.0f);
        }
        if (deck > 0) {
            const float below = RoleInTowData::Instance()
                                    .GetRandomeLine(static_cast<int>(deck) - 1, 0)
                                    ->GetByProcess(0)
                                    .position.y;
            EXPECT_GT(RoleInTowData::Instance()
                          .GetRandomeLine(static_cast<int>(deck), 0)
                          ->GetByProcess(0)
                          .position.y,
                      below);
        }
    }
}

} // namespace
