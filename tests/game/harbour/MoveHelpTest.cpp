/*
 * Checks how objects are placed on a spline by distance, by share of its length and by share of
 * its points, and how they are turned to face along it. The path tests use one straight line whose
 * middle point sits at a tenth of its length, so mixing up the two kinds of share gives a wrong x.
 * Turning depends on the global frame time, so that test begins a frame before each turn. The rest
 * covers heap use during placement and the cycling of floors and factories.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/FrameTime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "game/harbour/MoveHelp.h"
#include "game/harbour/PathDataTool.h"
#include "tests/support/AllocationCounter.h"

namespace {

using engine::Vec3;

/// A straight path along +X whose second point is close to the first: fractions and lengths disagree.
struct UnevenPath {
    engine::GameObject* object = engine::GameObject::Create("Line");
    engine::Spline* spline = object->AddComponent<engine::Spline>();
    UnevenPath() {
        // By points the fractions 0, 0.5 and 1 fall at x 0, 10 and 100; by length the middle is x
        // 50. The second value of each point is the size that scaled placement copies.
        spline->SetPoints({{{0, 0, 0}, 1.0f, 0.0f}, {{10, 0, 0}, 2.0f, 0.0f}, {{100, 0, 0}, 4.0f, 0.0f}},
                          engine::SplineInterpolation::Linear, false);
    }
};

// With x as the first argument, yaw 0 faces +Z and +90 faces +X.
float YawOf(const engine::Transform& t) {
    const Vec3 f = t.Forward();
    return std::atan2(f.x, f.z) * engine::kRadToDeg;
}

TEST(MoveHelp, MeasuresThePathAndHangsItsFollowerUnderIt) {
    UnevenPath path;
    MoveHelp help(path.spline);
    EXPECT_FLOAT_EQ(help.Lenght, 100.0f);
    EXPECT_EQ(help.Followe->Parent(), path.object);
    EXPECT_EQ(help.Followe->Name(), "Follower");
    EXPECT_FALSE(help.follower->Follow());

    MoveHelp unset;
    EXPECT_FLOAT_EQ(unset.Lenght, 0.0f);
    unset.SetSpline(path.spline);
    EXPECT_FLOAT_EQ(unset.Lenght, 100.0f);
}

TEST(MoveHelp, ProcessIsEvenInLengthUnlessUnqual) {
    UnevenPath path;
    MoveHelp help(path.spline);
    engine::GameObject* boat = engine::GameObject::Create("Boat");

    help.SetByProcess(boat->transform(), 0.5f, false);
    EXPECT_NEAR(boat->transform().Position().x, 50.0f, 1e-3f);
    help.SetByProcess_Unqual(boat->transform(), 0.5f, true);
    EXPECT_NEAR(boat->transform().Position().x, 10.0f, 1e-3f);
    EXPECT_NEAR(boat->transform().LocalScale().x, 2.0f, 1e-5f) << "the size authored at that point";

    // Distances outside the path are held to its ends: 250 stops at 100 and -3 at 0.
    struct Case {
        float distance;
        float x;
    } cases[] = {{0.0f, 0.0f},     {5.0f, 5.0f},     {55.0f, 55.0f},
                 {100.0f, 100.0f}, {250.0f, 100.0f}, {-3.0f, 0.0f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(help.GetByDistance(c.distance).position.x, c.x, 1e-3f) << c.distance;
    }
    // GetByProcess counts by points, unlike SetByProcess above: 0.75 is halfway from the second
    // point to the third, so x is 10 + 0.5 * 90 = 55.
    EXPECT_NEAR(help.GetByProcess(0.75f).position.x, 55.0f, 1e-3f);
}

TEST(MoveHelp, TwoWayPlacementFacesTheWayOfTravel) {
    UnevenPath path;
    MoveHelp help(path.spline);
    engine::GameObject* boat = engine::GameObject::Create("Boat");
    struct Case {
        bool reverse;
        bool faceToForward;
        float x;   // where distance 20 puts it
        float yaw; // +90 faces +X (toward the end), -90 toward the start
    } cases[] = {
        {false, true, 20.0f, 90.0f},
        {true, true, 80.0f, -90.0f},
        {false, false, 20.0f, -90.0f},
        {true, false, 80.0f, 90.0f},
    };
    // Reverse travel measures from the far end, so distance 20 lands at 100 - 20 = 80. The
    // negative turn limit turns the boat at once, which keeps a case free of the heading left by
    // the one before.
    for (const Case& c : cases) {
        help.SetByDistance_Reseve(boat->transform(), 20.0f, -1.0f, c.reverse, c.faceToForward, false);
        EXPECT_NEAR(boat->transform().Position().x, c.x, 1e-3f) << c.reverse << c.faceToForward;
        EXPECT_NEAR(std::abs(YawOf(boat->transform()) - c.yaw), 0.0f, 1e-2f) << c.reverse << c.faceToForward;
    }
    // Going back from distance 0 starts at the path's end.
    help.SetByProcess_Reseve(boat->transform(), 0.0f, true, -1.0f, true, true);
    EXPECT_NEAR(boat->transform().Position().x, 100.0f, 1e-3f);
    EXPECT_NEAR(boat->transform().LocalScale().x, 4.0f, 1e-5f);
}

TEST(MoveHelp, TurningIsLimitedPerSecond) {
    engine::FrameTime& time = engine::GetFrameTime();
    // A step cap of two seconds leaves room for the one-second frame below.
    time.SetMaxStep(2.0);
    MoveHelp help;
    engine::GameObject* boat = engine::GameObject::Create("Boat");
    const engine::Quat target = engine::QuatFromEulerDegrees({0, 45, 0});
    struct Case {
        double frame;
        float limit;
        float yaw;
    } cases[] = {
        {0.1, 90.0f, 9.0f},  // 90 degrees a second for a tenth of a second
        {1.0, 90.0f, 45.0f}, // a whole second covers the 45 degrees
        {0.1, 0.0f, 45.0f},  // no limit: at once
        {0.1, -1.0f, 45.0f},
    };
    for (const Case& c : cases) {
        time.BeginFrame(c.frame);
        // Starting again from yaw 0 makes the result the turn of this one frame: 90 * 0.1 = 9
        // degrees in the first case.
        boat->transform().SetRotation(engine::kQuatIdentity);
        help.SetFace(boat->transform(), target, c.limit);
        EXPECT_NEAR(YawOf(boat->transform()), c.yaw, 1e-2f) << c.frame << " " << c.limit;
    }
}

TEST(MoveHelp, PlacingManyObjectsAllocatesNothing) {
    UnevenPath path;
    MoveHelp help(path.spline);
    std::vector<engine::GameObject*> boats;
    for (int i = 0; i < 50; ++i)
        boats.push_back(engine::GameObject::Create("Boat"));
    // Counting starts after the boats and their vector exist, so only the placement calls are
    // measured.
    harbour_test::AllocationCounter allocations;
    for (int i = 0; i < 50; ++i) {
        help.SetByDistance(boats[i]->transform(), 2.0f * i, true, 90.0f);
        help.SetByDistance_Reseve(boats[i]->transform(), 1.5f * i, 120.0f, i % 2 == 0, true, false);
        help.SetByProcess(boats[i]->transform(), 0.01f * i, false);
    }
    EXPECT_EQ(allocations.Count(), 0);
}

TEST(PathDataTool, FloorsAndFactoriesCycle) {
    struct Floor {
        int id;
        int slot;
    } floors[] = {{1, 0}, {5, 4}, {6, 0}, {10, 4}, {12, 1}};
    // The slots follow (id - 1) % 5, as floor 12 shows: 11 % 5 = 1.
    for (const Floor& f : floors)
        EXPECT_EQ(PathDataTool::FloorSlot(f.id), f.slot) << f.id;
    // The second layout comes up once in three factories, where id % 3 is 2.
    for (int id : {2, 5, 8})
        EXPECT_TRUE(PathDataTool::IsSecondLayout(id)) << id;
    for (int id : {1, 3, 4, 6, 7})
        EXPECT_FALSE(PathDataTool::IsSecondLayout(id)) << id;
}

} // namespace
