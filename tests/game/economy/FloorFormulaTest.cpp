// A floor's formulas on hand-made records: gain, prices, skip costs, shown steps, tractors, prestige.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Clock.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/prefs/PrefStore.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryInfo.h"
#include "game/frame/LocalSave.h"
#include "game/frame/RefFloor.h"
#include "game/frame/RefProduct.h"
#include "game/frame/TimeMgr.h"

namespace {

// Checks the arithmetic of a floor on small tables, so that expected figures follow from the
// records made here and not from the shipped balance. The floor and product tables are
// process-wide: SetUp empties and refills them, and the factory is built from them on first use.
// Cases then set a level, a balance or the clock and read the formulas back. Time stands still
// unless a case moves the clock.
constexpr int64_t kNowMs = 1'700'000'000'000;

/// One factory of three floors made from records written here, on an empty store and a stopped clock.
class FloorFormulaTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SetPrefStore(std::make_shared<engine::MemoryPrefStore>());
        engine::SetClock(clock);
        // Records that another test loaded into these shared tables would otherwise mix with the
        // three floors made here.
        RefFloor::cacheMap.Clear();
        RefProduct::cacheMap.Clear();
        AddFloor(1, 1, 1, 0.0f);
        // Grind rate 0 on the middle floor lets the price cases tell a floor's own rate from that
        // of the floor before it.
        AddFloor(2, 1, 0, 30.0f);
        AddFloor(3, 1, 1, 30.0f);
        for (int lv = 1; lv <= 25; ++lv) {
            auto product = std::make_unique<RefProduct>();
            product->Lv = lv;
            product->Speed = 0.5f;
            RefProduct::cacheMap.Set(lv, std::move(product));
        }
    }

    void AddFloor(int id, int factory, int grind, float minutes) {
        auto record = std::make_unique<RefFloor>();
        record->FloorID = id;
        record->Factory = factory;
        record->GrindRate = grind;
        record->UnlockTime = minutes;
        RefFloor::cacheMap.Set(id, std::move(record));
    }

    // Built on the first call from every record then in the table, whatever factory the record
    // names. A record added later is not part of it, and one added earlier would join factory 1.
    // The table keeps ownership; the factory is given plain pointers.
    FactoryInfo& Factory() {
        if (!factory) {
            std::vector<const RefFloor*> records;
            for (const auto& [id, record] : RefFloor::cacheMap) records.push_back(record.get());
            factory = std::make_unique<FactoryInfo>(1, records);
        }
        return *factory;
    }
    FloorInfo& Floor(int id) { return *Factory().GetFloorInfoFromID(id); }

    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>(kNowMs);
    std::unique_ptr<FactoryInfo> factory;
};

TEST_F(FloorFormulaTest, GainGrowsSevenPerLevelAndTenfoldPerFloor) {
    struct Case {
        int floor, level;
        double gain;
    };
    // From level 1 the gain is 6 + 14 x level: 20 at level 1, 34 at 2 and 6 + 350 = 356 at 25.
    // Level 0 gives 0, not 6, and floor 2 earns ten times floor 1.
    for (const Case& c : {Case{1, 0, 0}, Case{1, 1, 20}, Case{1, 2, 34}, Case{1, 25, 356}, Case{2, 1, 200}}) {
        FloorInfo& f = Floor(c.floor);
        f.SetLevel(c.level);
        // SetLevel alone is not relied on to renew the gain; RefreshData works it out again from
        // the level.
        f.RefreshData();
        EXPECT_DOUBLE_EQ(f.Gain(), c.gain) << "floor " << c.floor << " level " << c.level;
        EXPECT_DOUBLE_EQ(f.GetFloorRealGain(), c.gain * 5);
    }
}

TEST_F(FloorFormulaTest, PricesOfLevelsAndFloors) {
    EXPECT_EQ(Floor(1).GetUpgradeCost(), 0.0) << "an unbuilt floor";
    Floor(1).SetLevel(1);
    EXPECT_DOUBLE_EQ(Floor(1).GetUpgradeCost(), 120.0);
    Floor(1).SetLevel(4);
    // The price grows evenly with the level: 4 x 120 = 480.
    EXPECT_DOUBLE_EQ(Floor(1).GetUpgradeCost(), 480.0);
    EXPECT_EQ(Floor(1).GetUnlockCost(), 0.0) << "the first floor of the game is free";
    EXPECT_DOUBLE_EQ(Floor(2).GetUnlockCost(), 8000.0) << "after a floor of grind rate 1";
    EXPECT_DOUBLE_EQ(Floor(3).GetUnlockCost(), 2000.0 * 10) << "after a floor of grind rate 0";
    EXPECT_EQ(Floor(2).GetUpgradeCost(), 0.0) << "grind rate 0 prices nothing";
}

TEST_F(FloorFormulaTest, AFloorWithoutAPreviousRecordIsFree) {
    // Floor 10 would be the one before, and it has no record in the table.
    AddFloor(11, 3, 1, 0.0f);
    FactoryInfo lone(3, {RefFloor::GetRef(11)});
    EXPECT_EQ(lone.GetFloorInfoFromID(11)->GetUnlockCost(), 0.0);
}

TEST_F(FloorFormulaTest, SkipCostFiveDiamondsPerMinuteLeftPlusFive) {
    CurrencyMgr::Instance().SetGold(1e6);
    FloorInfo& f = Floor(2);
    EXPECT_FALSE(f.TryUnlock(false, false)) << "a floor with a timer starts waiting";
    EXPECT_EQ(f.State, FloorState::WaitCutDown);
    // The timer runs 30 minutes: 30 x 5 + 5 = 155 at the start and 15 x 5 + 5 = 80 halfway. The
    // last half minute adds nothing to the base of 5, and time past the end does not push the cost
    // below it.
    const std::pair<double, double> cases[] = {{0, 155}, {15 * 60, 80}, {29 * 60 + 30, 5}, {40 * 60, 5}};
    for (auto [elapsed, cost] : cases) {
        // Set from the start time on each pass, so the elapsed times do not add up.
        clock->SetUtcMs(kNowMs + static_cast<int64_t>(elapsed * 1000));
        EXPECT_EQ(f.GetSkipUnlockTimeCost(), cost) << elapsed << " s in";
        if (elapsed == 15 * 60) {
            EXPECT_FLOAT_EQ(f.GetUnlockTimeProgress(), 0.5f);
        }
    }
    // The clock now stands a minute before the timer began. The timer counts as finished, which
    // leaves only the base cost of 5.
    clock->SetUtcMs(kNowMs - 60 * 1000);
    EXPECT_EQ(f.GetUnlockTimeProgress(), 1.0f) << "a clock set back takes no waiting time back";
    EXPECT_EQ(f.GetSkipUnlockTimeCost(), 5.0);
}

TEST_F(FloorFormulaTest, ShownStepsAndTheirProgress) {
    struct Case {
        int level, step;
        float progress;
        int tractors;
    };
    // Steps begin at levels 1, 5, 10, 15 and 25. Progress is the share of the current step: level
    // 9 gives (9 - 5) / 5 = 0.8 and level 16 gives (16 - 15) / 10 = 0.1. Level 25 shows a full
    // bar. The rows at 15 and 16 mark where the third pair of tractors joins.
    const Case cases[] = {{0, 1, 0.0f, 0}, {3, 1, 0.6f, 2}, {4, 1, 0.8f, 2},   {5, 2, 0.0f, 2},
                          {9, 2, 0.8f, 2}, {10, 3, 0.0f, 4}, {15, 4, 0.0f, 4}, {16, 4, 0.1f, 6},
                          {20, 4, 0.5f, 6}, {25, 5, 1.0f, 6}};
    FloorInfo& f = Floor(1);
    for (const Case& c : cases) {
        f.SetLevel(c.level);
        // The state is set by hand because SetLevel does not build the floor, and tractors are
        // counted only on a built one.
        f.State = c.level > 0 ? FloorState::Unlock : FloorState::Lock;
        EXPECT_EQ(f.GetShowStep(), c.step) << c.level;
        EXPECT_FLOAT_EQ(f.GetStepProgress(), c.progress) << c.level;
        EXPECT_EQ(f.GetHasTroctorNum(), c.tractors) << c.level;
    }
    f.SetLevel(20);
    f.State = FloorState::WaitCutDown;
    EXPECT_EQ(f.GetHasTroctorNum(), 0) << "only a built floor has tractors";
}

TEST_F(FloorFormulaTest, TractorsComeInPairsAndDriveFasterInNumbers) {
    CurrencyMgr::Instance().SetGold(1e9);
    FloorInfo& f = Floor(1);
    ASSERT_TRUE(f.TryUnlock(false, false));
    EXPECT_EQ(f.TractorInfos.size(), 2u);
    while (f.Level() < 16) ASSERT_TRUE(f.TryUpgrade());
    ASSERT_EQ(f.TractorInfos.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        // Left and right alternate and each pair shares an order, so the six orders are 1, 1, 2,
        // 2, 3, 3.
        EXPECT_EQ(f.TractorInfos[i].isLeft, i % 2 == 0);
        EXPECT_EQ(f.TractorInfos[i].Order, static_cast<int>(i) / 2 + 1);
    }
    // Called directly at level 16: the method itself does not ask for the top level, while the
    // console command refuses below it.
    f.PrestigeUpgrade();
    EXPECT_EQ(f.TractorInfos.size(), 2u) << "back to level 1";
}

TEST_F(FloorFormulaTest, IncomePerSecondIsGainOverProductionTime) {
    FloorInfo& f = Floor(1);
    EXPECT_EQ(f.GetPerSecondIncome(), 0.0);
    f.SetLevel(1);
    f.RefreshData();
    // Speed 0.5: one product every 4 seconds.
    EXPECT_DOUBLE_EQ(f.GetPerSecondIncome(), 20.0 / 4.0);
    // With no product record left the speed falls back to 0.55, so a product takes 2 / 0.55, about
    // 3.64 seconds.
    RefProduct::cacheMap.Clear();
    f.RefreshData();
    EXPECT_FLOAT_EQ(f.productTime, 2.0f / 0.55f) << "a level without a record runs at the base speed";
}

TEST_F(FloorFormulaTest, PrestigeQuadruplesGainAndPriceAndEndsAtThePosition) {
    CurrencyMgr::Instance().SetGold(1e12);
    FloorInfo& f = Floor(1);
    ASSERT_TRUE(f.TryUnlock(false, false));
    while (f.TryUpgrade()) {
    }
    EXPECT_EQ(f.Level(), 25);
    EXPECT_TRUE(f.IsMax());
    EXPECT_FALSE(f.CanUpgrade());
    EXPECT_FALSE(f.IsPrestigeMax());
    f.PrestigeUpgrade();
    EXPECT_EQ(f.Level(), 1);
    EXPECT_EQ(f.PrestigeLv(), 1);
    // 20 x 4 for the gain, and below it 120 x 4 for the price, both at level 1.
    EXPECT_DOUBLE_EQ(f.Gain(), 80.0);
    EXPECT_DOUBLE_EQ(f.GetUpgradeCost(), 480.0);
    EXPECT_TRUE(f.IsPrestigeMax()) << "position 1 is prestiged once";
    EXPECT_EQ(f.State, FloorState::Unlock);
    // Keys end in floor id and factory id. The default of -1 tells a missing entry from a stored
    // 0, and no SaveGame message was needed for the write.
    EXPECT_EQ(LocalSave::GetInt("FLOOR_PRESTIGE_LEVEL_1_1", -1), 1);
    EXPECT_EQ(LocalSave::GetInt("FLOOR_LEVEL_1_1", -1), 1);
}

TEST_F(FloorFormulaTest, UnaffordableOrMissingStepsChangeNothing) {
    CurrencyMgr::Instance().SetGold(100);
    FloorInfo& f = Floor(1);
    // The first floor is free, so all 100 coins are still there for the upgrade that needs 120.
    ASSERT_TRUE(f.TryUnlock(false, false));
    EXPECT_FALSE(f.TryUpgrade()) << "120 coins needed";
    EXPECT_EQ(f.Level(), 1);
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), 100);
    EXPECT_FALSE(f.TryUnlock(false, false)) << "already built";

    FloorInfo& second = Floor(2);
    EXPECT_FALSE(second.TryUnlock(false, false));
    EXPECT_EQ(second.State, FloorState::Lock);
    EXPECT_FALSE(second.TrySkipUnlockTime(UnLockType::Diamond)) << "no timer to skip";
    EXPECT_FALSE(second.TryUpgrade()) << "not built";
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), 100);
    EXPECT_EQ(LocalSave::GetInt("FLOOR_LEVEL_2_1", -1), -1) << "nothing was written";
}

TEST_F(FloorFormulaTest, SkippingABuildingTimer) {
    auto& currency = CurrencyMgr::Instance();
    currency.SetGold(1e6);
    FloorInfo& f = Floor(2);
    f.TryUnlock(false, false);
    // One diamond short of the 30 x 5 + 5 = 155 that the untouched timer costs. With 200, 45 are
    // left.
    currency.SetDiamond(154);
    EXPECT_FALSE(f.TrySkipUnlockTime(UnLockType::Diamond));
    EXPECT_EQ(currency.Diamond(), 154);
    EXPECT_EQ(f.State, FloorState::WaitCutDown);
    currency.SetDiamond(200);
    EXPECT_TRUE(f.TrySkipUnlockTime(UnLockType::Diamond));
    EXPECT_EQ(currency.Diamond(), 45);
    EXPECT_EQ(f.State, FloorState::CompleteCutDown) << "a floor other than the first waits for confirmation";
    EXPECT_EQ(f.Level(), 0);

    // The first floor of a factory is built at once by a skip.
    AddFloor(6, 2, 1, 5.0f);
    FactoryInfo second(2, {RefFloor::GetRef(6)});
    FloorInfo& first = *second.GetFloorInfoFromID(6);
    first.TryUnlock(false, false);
    ASSERT_EQ(first.State, FloorState::WaitCutDown);
    EXPECT_TRUE(first.TrySkipUnlockTime(UnLockType::AD));
    EXPECT_EQ(first.State, FloorState::Unlock);
    EXPECT_EQ(first.Level(), 1);
}

} // namespace
