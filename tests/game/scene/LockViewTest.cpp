// Gates, chambers, valves and tractors on screen: leaves, skins, heights, jets and track models.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/harbour/DoorInfo.h"
#include "game/scene/ConveyorBeltMgr.h"
#include "game/scene/ConveyorBeltProxy.h"
#include "game/scene/DoorView.h"
#include "game/scene/SingleWaterGateView.h"
#include "game/scene/TractorView.h"
#include "game/scene/WaterPlaneView.h"
#include "tests/game/scene/HarbourWorld.h"

namespace {

// Brings an angle into the range from -180 to 180, so a leaf turned the other way compares as a
// negative number: 285 becomes -75.
float Yaw(const engine::GameObject* o) {
    float y = o->transform().LocalEulerAngles().y;
    return y > 180.0f ? y - 360.0f : y;
}

TEST(LockViewRules, SkinsFollowTheLevelBlockAndTheLayout) {
    struct Case {
        int level, factory, skin;
    };
    // Factories 2 and 5 wear skins five higher: level 12 is skin 3 on factory 1 and 8 on factory
    // 5. The blocks are not all equally wide, since levels 15 and 24 share skin 4 and 25 starts
    // skin 5.
    const Case cases[] = {{0, 1, 1}, {4, 1, 1}, {5, 1, 2}, {12, 1, 3}, {15, 3, 4}, {24, 4, 4}, {25, 1, 5},
                          {1, 2, 6}, {12, 5, 8}, {30, 2, 10}};
    for (const auto& c : cases) EXPECT_EQ(DoorView::GetDoorSkin(c.level, c.factory), c.skin) << c.level << " " << c.factory;
}

TEST(LockViewRules, HeightsAreStepsOfTwentyOneAndAHalfLiftedOnTheUpperFishingFloors) {
    struct Case {
        float steps;
        int factory, floor;
        float y;
    };
    // The lift is a flat 21 and not a factor: one step on floor 3 of factory 2 gives 21.5 + 21 =
    // 42.5, and no steps on factory 5 still give 21. Floor 2 of factory 2 gets no lift.
    const Case cases[] = {{1.0f, 1, 3, 21.5f}, {2.5f, 1, 5, 53.75f}, {1.0f, 2, 2, 21.5f}, {1.0f, 2, 3, 42.5f}, {0.0f, 5, 5, 21.0f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(WaterPlaneView::GetRealHeigjt(c.steps, c.factory, c.floor), c.y);
    // A gate of base height 2 on factory 2's fourth floor stands at 2 x 21.5 + 21 - 8.
    DoorInfo gate(nullptr, 2, false, 2, 2, 4);
    DoorView view;
    view.SetData(&gate, nullptr);
    EXPECT_FLOAT_EQ(view.GetDoorY(), 56.0f);
}

TEST(LockViewRules, AValveLowersItsBlockAndOpensItsJetWithItsOpening) {
    engine::GameObject root("Valve");
    engine::GameObject* y = engine::GameObject::Create("Y", &root);
    // The marker's height is the block's closed position, and it is set before the valve view is
    // built. Half open, the block sits 2.5 below it at 27.5.
    y->transform().SetPosition({0, 30, 0});
    engine::GameObject* valve = engine::GameObject::Create("Valve", &root);
    engine::GameObject* block = engine::GameObject::Create("Block", valve);
    engine::GameObject* jet = engine::GameObject::Create("Water", valve);
    engine::GameObject* fall = engine::GameObject::Create("Fall", jet);
    engine::GameObject* splash = engine::GameObject::Create("Down", fall);
    SingleWaterGateView v(valve, y);
    v.SetLerpAnim(0.5f);
    EXPECT_FLOAT_EQ(block->transform().Position().y, 27.5f);
    EXPECT_EQ(jet->transform().LocalScale(), engine::Vec3(0.5f, 0.6f, 1.0f));
    EXPECT_TRUE(jet->ActiveSelf());
    // The splash is placed by world height although it hangs under the scaled jet, so the result
    // is compared with a small tolerance.
    v.SetDownFXHeight(12.0f);
    EXPECT_NEAR(splash->transform().Position().y, 12.0f, 1e-4f);
    // Fully closed, the jet is switched off altogether and the block is back at the marker's 30.
    v.SetLerpAnim(0.0f);
    EXPECT_FALSE(jet->ActiveSelf());
    EXPECT_FLOAT_EQ(block->transform().Position().y, 30.0f);
}

TEST(LockViewRules, TheShowStepPicksTheTractorModel) {
    engine::GameObject root("Tractor");
    TractorView view;
    for (int i = 0; i < 3; ++i) view.TrackStepModel[static_cast<size_t>(i)] = engine::GameObject::Create("M", &root);
    struct Case {
        int stage, shown; // -1: none
    };
    // Two stages share each model: 1 and 2 show the first, 5 and 6 the third. For stage 7 the
    // expected index -1 equals no loop index, so all three must be hidden.
    const Case cases[] = {{1, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 2}, {6, 2}, {7, -1}};
    for (const auto& c : cases) {
        view.SetTrackModel(c.stage);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(view.TrackStepModel[static_cast<size_t>(i)]->ActiveSelf(), i == c.shown) << c.stage;
    }
}

class GateViewTest : public HarbourWorld {};

TEST_F(GateViewTest, LeavesSwingOpenAsTheGateGoesDownAndWavesFoamWhileItIsNotUp) {
    FloorInfo& floor = Build(3);
    (void)floor;
    FloorInfo& first = Build(1);
    SampleView::FloorView* view = ViewOf(first);
    DoorView& door = *view->doorViews[0];
    DoorInfo& info = first.doorInfos[0];
    struct Case {
        float height, left, right;
        bool waves;
    };
    // Height rate 1 is a gate fully up and shut. Each leaf turns 75 degrees times the part it has
    // gone down, so 0.5 gives 37.5 on either side, and the foam runs at any height below 1.
    const Case cases[] = {{1.0f, 0.0f, 0.0f, false}, {0.5f, -37.5f, 37.5f, true}, {0.0f, -75.0f, 75.0f, true}};
    for (const auto& c : cases) {
        info.SetLocalHeightRate(c.height);
        door.Update(kDt);
        EXPECT_NEAR(Yaw(door.Door_left), c.left, 0.01f) << c.height;
        EXPECT_NEAR(Yaw(door.Door_Right), c.right, 0.01f) << c.height;
        auto* foam = door.FX_left->GetComponent<engine::ParticleSystem>();
        ASSERT_NE(foam, nullptr);
        EXPECT_EQ(foam->EmissionEnabled(), c.waves) << c.height;
    }
}

TEST_F(GateViewTest, TheFallOverALoweredGateNarrowsAsItRisesAndFadesWhenTheChamberAboveRunsDry) {
    FloorInfo& floor = Build(1);
    SampleView::FloorView* view = ViewOf(floor);
    DoorView& door = *view->doorViews[0]; // below the chamber
    DoorInfo& info = floor.doorInfos[0];
    AbsWaterLeveInfo& chamber = *floor.waterLevelInfos[1];
    // Sets the top of the fall: 0.8 of a 21.5 step is 17.2, the height expected below while the
    // gate is fully down.
    chamber.SetLocalWaterLevel(0.8f);
    info.SetLocalHeightRate(0.0f);
    door.Update(kDt);
    ASSERT_TRUE(door.CenterFallTR->ActiveSelf());
    EXPECT_NEAR(door.CenterFallTR->transform().LocalScale().x, 32.0f, 1e-3f);
    EXPECT_NEAR(door.CenterFallTR->transform().Position().y, 0.8f * 21.5f, 1e-3f);
    info.SetLocalHeightRate(1.0f);
    door.Update(kDt);
    EXPECT_FALSE(door.CenterFallTR->ActiveSelf()) << "a shut gate holds the water";
    // The chamber above drained to 0.1: the fall sinks 10 units a second for two seconds, then stops.
    info.SetLocalHeightRate(0.0f);
    chamber.SetLocalWaterLevel(0.1f);
    // A step of zero time lets the view notice the drained chamber before the sinking is timed.
    // One second then puts the fall at 2.15 - 10 = -7.85, and 1.1 more passes the two second
    // limit.
    door.Update(0.0f);
    door.Update(1.0f);
    ASSERT_TRUE(door.CenterFallTR->ActiveSelf());
    EXPECT_NEAR(door.CenterFallTR->transform().Position().y, 0.1f * 21.5f - 10.0f, 1e-3f);
    door.Update(1.1f);
    EXPECT_FALSE(door.CenterFallTR->ActiveSelf());
}

TEST_F(GateViewTest, GatesAndValvesWearTheSkinOfTheFloorLevel) {
    FloorInfo& floor = Build(3);
    SampleView::FloorView* view = ViewOf(floor);
    floor.SetLevel(12);
    // The level was set directly on the floor, so the view is told to apply it. Level 12 wears
    // skin 3, which is index 2 in the arrays of both gates and valves.
    view->ShowStepModel();
    DoorView& door = *view->doorViews[1];
    for (int i = 0; i < DoorView::SkinCount; ++i) EXPECT_EQ(door.DoorModles[static_cast<size_t>(i)]->ActiveSelf(), i == 2) << i;
    const WaterGateView& valves = view->WaterPlaneViews[1]->waterGateView;
    for (int i = 0; i < DoorView::SkinCount; ++i) EXPECT_EQ(valves.GateStage[static_cast<size_t>(i)]->ActiveSelf(), i == 2) << i;
    EXPECT_EQ(valves.SIngleGateView.size(), 2u);
}

} // namespace

namespace {

TEST(ConveyorBeltRules, SurfacesFlowInTheFactoriesOfTheirMaskAndWrapFarOffsets) {
    ConveyorBeltMgr mgr;
    struct Case {
        int cycleNum, factory, index;
    };
    // Factories wrap round within the cycle, counting from 1: with a cycle of 3, factory 4 is 1
    // again and 8 is 2. A cycle of 0 means no wrapping, so factory 5 stays 5.
    const Case cases[] = {{3, 1, 1}, {3, 3, 3}, {3, 4, 1}, {3, 8, 2}, {0, 5, 5}, {1, 7, 1}};
    for (const auto& c : cases) {
        mgr.FactoryCycleNum = c.cycleNum;
        EXPECT_EQ(mgr.CycleIndex(c.factory), c.index) << c.cycleNum << " " << c.factory;
    }
    ConveyorBeltProxy proxy;
    // Cycle index 1 is the lowest bit of the mask, so 0b101 stands for 1 and 3. Index 0 has no bit
    // and is inactive.
    proxy.mask = 0b101;
    EXPECT_TRUE(proxy.IsActiveInCycle(1));
    EXPECT_FALSE(proxy.IsActiveInCycle(2));
    EXPECT_TRUE(proxy.IsActiveInCycle(3));
    EXPECT_FALSE(proxy.IsActiveInCycle(0));
}

} // namespace
