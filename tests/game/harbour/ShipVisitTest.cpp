// Ship visits: the crossings on the way in and out, loading a fish a second, paying and calling the next ship.
#include "FishWorld.h"

#include <memory>

#include "game/economy/ProductInfo.h"
#include "game/harbour/FishInfo.h"
#include "game/harbour/FishLineData.h"
#include "game/harbour/MoveHelp.h"
#include "game/harbour/ShipCall.h"
#include "game/harbour/ShipCome1.h"
#include "game/harbour/ShipCome2.h"
#include "game/harbour/ShipOut.h"

namespace {

// Tests move ships in two ways: whole frames run the economy and the fishing grounds together,
// while StepShip advances one ship alone, so boat positions set by a test stay put.
class ShipVisitTest : public FishWorld {
  protected:
    /// A boat of a built floor, run until it exists; the tests then place it along its line.
    ProductInfo& BoatOn(FloorInfo& floor) {
        // A new floor has no boat yet, so whole frames run until one appears. These frames move
        // the ships too, so tests set ship positions afterwards.
        EXPECT_TRUE(RunUntil(30.0, [&] { return !floor.productInfoList.empty(); })) << "the floor sends a boat";
        return *floor.productInfoList.front();
    }
    // Bypasses the module's own update, so no fish swim, no boats sail and no finished ship is
    // removed between steps.
    void StepShip(FishShip& ship, int frames = 1) {
        for (int i = 0; i < frames; ++i) ship.stateMachine.Update(kDt, FishModule::FishShipSpeed);
    }
    // Hands the new state to the ship's state machine and skips the legs before it. Entry effects
    // still happen: entering ShipOut also calls the next ship.
    template <class S> void Enter(FishShip& ship) { ship.stateMachine.ChangeState(std::make_unique<S>(&ship)); }
};

TEST_F(ShipVisitTest, OnTheWayInAShipWaitsWhileABoatOfFloorOneOrTwoIsInTheCrossing) {
    FishModule& fish = OpenFishing(2);
    FishShip& ship = Ship(fish);
    ASSERT_TRUE(ship.stateMachine.isState<ShipCome1>());
    ProductInfo& first = BoatOn(*Factory(2).GetFloorInfoFromIndex(0));
    ProductInfo& second = BoatOn(*Factory(2).GetFloorInfoFromIndex(1));
    struct Case {
        const char* name;
        float shipAt;
        float floor1, floor2; ///< the two boats' progress along their lines
        bool waits;
    };
    // The ship waits only strictly between 230 and 280, and the boat blocks from 420 to 550 with
    // both ends included. Hence 550 holds the ship and 551 does not, and a ship at exactly 230
    // sails on even with both boats in the crossing.
    const Case cases[] = {
        {"boat of floor 1 entering the crossing", 250.0f, 420.0f, 0.0f, true},
        {"boat of floor 1 leaving it", 250.0f, 550.0f, 0.0f, true},
        {"boat of floor 1 past it", 250.0f, 551.0f, 0.0f, false},
        {"boat of floor 2 in it", 250.0f, 0.0f, 500.0f, true},
        {"ship past the crossing", 280.0f, 0.0f, 500.0f, false},
        {"ship short of the crossing", 230.0f, 500.0f, 500.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ship.MoveDistance = c.shipAt;
        first.Progress = c.floor1;
        second.Progress = c.floor2;
        StepShip(ship);
        if (c.waits) {
            EXPECT_FLOAT_EQ(ship.MoveDistance, c.shipAt);
        } else {
            EXPECT_GT(ship.MoveDistance, c.shipAt);
        }
    }
}

TEST_F(ShipVisitTest, OnTheWayOutAShipWaitsAtTheDockForTheLanesOfFloorsThreeToFive) {
    FishModule& fish = OpenFishing(2);
    // OpenFishing builds only floors 1 and 2, so the floors of the outward crossing are added
    // here. Index 3 below is floor 4.
    for (int position = 3; position <= 5; ++position) Build(2, position);
    ProductInfo& boat = BoatOn(*Factory(2).GetFloorInfoFromIndex(3));
    FishShip& ship = Ship(fish);
    boat.Progress = 400.0f;
    // The distance reads 0 after this, whatever the ship covered while BoatOn ran its frames.
    Enter<ShipOut>(ship);
    StepShip(ship, 30);
    EXPECT_FLOAT_EQ(ship.MoveDistance, 0.0f) << "a boat of floor 4 is in the crossing";
    boat.Progress = 516.0f;
    StepShip(ship);
    EXPECT_FLOAT_EQ(ship.MoveDistance, 0.0f);
    // The boat's range includes 516, so 517 is the first whole value that frees the ship.
    boat.Progress = 517.0f;
    StepShip(ship);
    EXPECT_GT(ship.MoveDistance, 0.0f);
    // Beyond the first 30 units nothing stops it.
    ship.MoveDistance = 30.0f;
    // The same boat position held the ship at distance 0; at 30 the ship is already out of the
    // waiting stretch.
    boat.Progress = 400.0f;
    StepShip(ship);
    EXPECT_GT(ship.MoveDistance, 30.0f);
}

TEST_F(ShipVisitTest, AFactoryWithoutTheFloorsOfACrossingNeverHoldsAShip) {
    // Factory 5 with nothing built: every floor is there but carries no boat; a missing floor is null.
    FishShip ship(&Fish(5));
    ship.MoveDistance = 250.0f;
    StepShip(ship);
    EXPECT_GT(ship.MoveDistance, 250.0f);
    // With no factory there are no floors to look up, and the crossing has to count as clear.
    FishModule orphan(nullptr);
    FishShip lone(&orphan);
    lone.MoveDistance = 250.0f;
    StepShip(lone);
    EXPECT_GT(lone.MoveDistance, 250.0f);
}

TEST_F(ShipVisitTest, AShipSailsBothLegsInAndStartsLoadingAtTheDock) {
    FishModule& fish = OpenFishing(2);
    FishShip& ship = Ship(fish);
    ASSERT_TRUE(RunUntil(120.0, [&] { return ship.stateMachine.isState<ShipCome2>(); }));
    EXPECT_LT(ship.MoveDistance, 1.0f) << "each leg starts at its own beginning";
    ASSERT_TRUE(RunUntil(60.0, [&] { return ship.stateMachine.isState<ShipCall>(); }));
    // The leg ends once the distance has passed the line's length, and ShipCall does not set it
    // back to 0.
    EXPECT_GT(ship.MoveDistance, FishLineData::Instance().ShipCome2->Lenght) << "kept while loading";
}

TEST_F(ShipVisitTest, WithAFullDockAShipTakesAFishASecondAndLeavesAFrameAfterTheTwentiethLands) {
    FishModule& fish = OpenFishing(2);
    // Fish go straight into the dock without swimming. 25 is more than a ship takes, so the dock
    // never runs dry and 5 remain.
    for (int i = 0; i < 25; ++i) fish.fishStore.PushFish(i % 4);
    FishShip& ship = Ship(fish);
    Enter<ShipCall>(ship);
    // The state machine owns this state, so the pointer is read only while the ship is still
    // loading.
    auto* call = static_cast<ShipCall*>(ship.stateMachine.CurState());
    Frame();
    EXPECT_EQ(call->HasCallNum, 0) << "the first frame only counts the time";
    Frame();
    EXPECT_EQ(call->HasCallNum, 1) << "the second frame takes the top fish";
    EXPECT_EQ(fish.fishStore.Count(), 24);
    int frames = 2;
    // At sixty frames a second the twentieth fish comes after 2 + 19 * 61 = 1161 frames. The limit
    // of 2400 keeps a ship that stops loading from hanging the test.
    while (call->HasCallNum < 20 && frames < 60 * 40) {
        Frame();
        ++frames;
    }
    // A fish a second, counted strictly: each one waits one frame over the second.
    EXPECT_NEAR(frames * kDt, 2 * kDt + 19.0 * (1.0 + kDt), 0.05) << "the twentieth fish about nineteen seconds later";
    EXPECT_EQ(fish.fishStore.Count(), 5);
    // HasCallNum counts fish taken from the dock and store those that have landed aboard.
    // Departure depends on the landed count, so the ship stays in ShipCall while the last fish are
    // still on their way.
    ASSERT_TRUE(RunUntil(10.0, [&] { return call->store >= 20; }));
    EXPECT_EQ(call->HasCallNum, 20) << "never more than twenty";
    EXPECT_TRUE(ship.stateMachine.isState<ShipCall>());
    const double before = fish.StoreMoney();
    Frame();
    EXPECT_TRUE(ship.stateMachine.isState<ShipOut>());
    // Leaving: paid at once, the next ship already on its way in, the leaving one not moved yet.
    EXPECT_GT(fish.StoreMoney(), before);
    // The leaving ship keeps index 0 until its way out ends; the new one is added behind it.
    ASSERT_EQ(fish.FishShips.size(), 2u);
    EXPECT_TRUE(Ship(fish, 1).stateMachine.isState<ShipCome1>());
    EXPECT_FLOAT_EQ(ship.MoveDistance, 0.0f);
}

TEST_F(ShipVisitTest, WithAnEmptyDockALoadingShipWaitsAndTakesTheFirstFishToArrive) {
    FishModule& fish = OpenFishing(2);
    FishShip& ship = Ship(fish);
    Enter<ShipCall>(ship);
    auto* call = static_cast<ShipCall*>(ship.stateMachine.CurState());
    Run(30.0);
    EXPECT_EQ(call->HasCallNum, 0);
    fish.AddFish(2);
    // The ship has waited long past its second: the fish is taken in the frame it reaches the dock.
    ASSERT_TRUE(RunUntil(60.0, [&] { return fish.fishInfos.empty(); }));
    // The dock is empty in the very frame the fish arrives, so within a frame fish must reach the
    // dock before ships load.
    EXPECT_EQ(fish.fishStore.Count(), 0);
    EXPECT_EQ(call->HasCallNum, 1);
    ASSERT_EQ(call->fishToShipInfos.size(), 1u);
    // The fish keeps its index 2 but now follows the one shared path from dock to ship.
    EXPECT_EQ(call->fishToShipInfos[0]->LineIndex, 2);
    EXPECT_EQ(call->fishToShipInfos[0]->moveHelp, FishLineData::Instance().ToShip.get());
}

TEST_F(ShipVisitTest, ALeftShipIsRemovedAtTheEndOfTheFrameItPassesTheEndOfItsWayOut) {
    FishModule& fish = OpenFishing(2);
    // A shared copy keeps the ship alive after the module drops it, so isOver can still be read.
    std::shared_ptr<FishShip> ship = fish.FishShips.front();
    Enter<ShipOut>(*ship);
    ASSERT_EQ(fish.FishShips.size(), 2u);
    // Just short of the end, so that a single frame carries the ship past it.
    ship->MoveDistance = FishLineData::Instance().ShipGo->Lenght - 0.01f;
    Frame();
    EXPECT_TRUE(ship->isOver);
    ASSERT_EQ(fish.FishShips.size(), 1u);
    EXPECT_NE(fish.FishShips.front(), ship);
    EXPECT_TRUE(fish.RemoveShipCache.empty());
}

} // namespace
