// The golden ship on the real canals: which floor it sails, its instalments along the channel, holding back
// behind a boat, and the refusals that bring the treasure offer back.
#include <gtest/gtest.h>

#include <vector>

#include "game/economy/FloorInfo.h"
#include "game/progression/goldship/GoldShipMgr.h"
#include "game/progression/tips/TipMgr.h"
#include "game/progression/upgrades/UpgradeMgr.h"
#include "tests/game/economy/EconomyWorld.h"

namespace {

class GoldShipMgrTest : public EconomyWorld {
  protected:
    void SetUp() override {
        EconomyWorld::SetUp();
        UpgradeMgr::Instance().Init();
        TipMgr::Instance().Init();
        ship.Init();
    }
    /// Builds the first `n` floors of factory 1 at once.
    void Build(int n) {
        currency.SetGold(1e15);
        for (int id = 1; id <= n; ++id)
            ASSERT_TRUE(Floor(1, id).TryUnlock(true, false)) << id;
    }
    /// Frames of play as the game steps them: the ship first, then every factory.
    void Sail(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kDt) {
            engine::GetFrameTime().BeginFrame(kDt);
            ship.Update(kDt);
            mgr.Update();
        }
    }
    GoldShipMgr& ship = GoldShipMgr::Instance();
};

TEST_F(GoldShipMgrTest, TheShipTakesTheFloorWithTheMostRoomAndTheCollectionTheOneWithTheLeast) {
    Build(3);
    FactoryInfo& f = Factory(1);
    ProductInfo* out = nullptr;
    // No boat on any line yet: no floor (the ship itself then takes the first built one).
    EXPECT_EQ(GoldShipMgr::SelectOneFloor(&f, out), nullptr);
    EXPECT_EQ(out, nullptr);
    Run(1.0); // every floor puts its first boat on the line
    struct Case {
        float p1, p2, p3;
        int most, least;
    };
    for (const Case& c : {Case{10, 30, 20, 2, 1}, Case{30, 30, 5, 1, 3}, Case{7, 7, 7, 1, 1}}) {
        Floor(1, 1).productInfoList.back()->Progress = c.p1;
        Floor(1, 2).productInfoList.back()->Progress = c.p2;
        Floor(1, 3).productInfoList.back()->Progress = c.p3;
        EXPECT_EQ(GoldShipMgr::SelectOneFloor(&f, out), &Floor(1, c.most))
            << c.p1 << " " << c.p2 << " " << c.p3;
        EXPECT_EQ(out, Floor(1, c.most).productInfoList.back().get());
        EXPECT_EQ(GoldShipMgr::SelectMinFloor(&f, out), &Floor(1, c.least));
    }
    EXPECT_EQ(GoldShipMgr::SelectOneFloor(&Factory(2), out), nullptr) << "nothing built there";
}

TEST_F(GoldShipMgrTest, InstalmentsArePaidAtEvenCheckpointsAndAddUpToTheTreasure) {
    Build(1);
    ASSERT_TRUE(ship.AddGoldShipAtCurWorld(1000.0));
    FloorInfo& floor = Floor(1, 1);
    const float end = static_cast<float>(floor.ChannelInfo.ViewEndProcess());
    const int parts = static_cast<int>((end - 50.0f) / 20.0f);
    ASSERT_GE(parts, 1);
    EXPECT_EQ(ship.GetMoneyTime, parts);
    EXPECT_FLOAT_EQ(ship.PerGap, (end - 50.0f) / parts);
    EXPECT_EQ(ship.product->modelIndex, -1) << "the golden model";
    EXPECT_EQ(ship.product->floorInfo, &floor);

    // Moved by hand, one checkpoint at a time: each pays one part, never two in a frame.
    currency.SetGold(0);
    for (int k = 0; k < parts; ++k) {
        ship.product->Progress = 50.0f + ship.PerGap * k - 0.5f;
        ship.Update(kDt);
        EXPECT_EQ(ship.LogGetMoneyTime, k) << "just short of checkpoint " << k;
        ship.product->Progress = 50.0f + ship.PerGap * k + 0.01f;
        ship.lastProgress = ship.product->Progress; // not moving: no hold check
        ship.Update(kDt);
        if (k + 1 < parts) {
            EXPECT_EQ(ship.LogGetMoneyTime, k + 1);
        }
    }
    EXPECT_FALSE(ship.HasGoldShip()) << "over with the last part";
    EXPECT_NEAR(currency.Gold(), 1000.0, parts * 0.5) << "parts of 1000 / " << parts << ", whole coins each";
}

TEST_F(GoldShipMgrTest, ItHoldsBackBehindABoatAheadAndSailsOnOnceThatOneHasGone) {
    Build(1);
    Run(0.5);
    FloorInfo& floor = Floor(1, 1);
    ASSERT_FALSE(floor.productInfoList.empty());
    ProductInfo* ahead = floor.productInfoList.back().get();
    ahead->Progress = 30.0f;
    ASSERT_TRUE(ship.AddGoldShipAtCurWorld(500.0));
    ASSERT_TRUE(ship.IsBlocked());
    const float start = ship.product->Progress;
    Sail(1.0);
    EXPECT_NEAR(ship.product->Progress, start, 0.5f) << "held while the boat ahead is near";
    EXPECT_TRUE(ship.product->IsNeedPause);

    // The boat ahead has finished its first pass: the golden one goes on.
    ahead->Progress = static_cast<float>(floor.ChannelInfo.OverDistance) + 1.0f;
    ASSERT_FALSE(ship.IsBlocked());
    Sail(1.0);
    EXPECT_GT(ship.product->Progress, start + 5.0f);
    EXPECT_FALSE(ship.product->IsNeedPause);
}

TEST_F(GoldShipMgrTest, RefusalsShowTheirTipAndBringTheTreasureBackInASecond) {
    TipGift& gift = TipMgr::Instance().tipGift;
    EXPECT_FALSE(ship.AddGoldShipAtCurWorld(100.0)) << "no canal built yet";
    EXPECT_FLOAT_EQ(gift.curGoldTime, gift.goldTime - 1.0f);

    Build(1);
    ASSERT_TRUE(ship.AddGoldShipAtCurWorld(100.0));
    gift.curGoldTime = 0.0f;
    EXPECT_FALSE(ship.AddGoldShipAtCurWorld(100.0)) << "one ship at a time";
    EXPECT_EQ(ship.AllReward, 100.0);
    EXPECT_FLOAT_EQ(gift.curGoldTime, gift.goldTime - 1.0f);

    // A new world rebuilds the canals: the ship is forgotten and the next one may sail.
    ship.Reset();
    EXPECT_FALSE(ship.HasGoldShip());
    EXPECT_TRUE(ship.AddGoldShipAtCurWorld(100.0));
}

} // namespace
