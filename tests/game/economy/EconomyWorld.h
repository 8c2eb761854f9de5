// A fresh game world for economy tests: shipped tables and paths, an empty store, a stopped wall clock.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/FrameTime.h"
#include "engine/core/Routine.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/prefs/PrefStore.h"
#include "game/economy/BalanceBot.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryMgr.h"
#include "game/frame/RefDataMgr.h"
#include "game/frame/TimeMgr.h"
#include "game/harbour/PathDataTool.h"
#include "game/harbour/TracksPathData.h"

/// Starts the economy the way the game does (tables, paths, clock, balances, factories) and steps it frame
/// by frame. Restart() builds every factory again from what the store holds, as a new launch would; Away()
/// moves the wall clock on without frames, as if the game were closed.
class EconomyWorld : public ::testing::Test {
protected:
    static constexpr int64_t kStartMs = 1'750'000'000'000;
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override {
        const char* env = std::getenv("HARBOUR_ASSETS");
        engine::SetAssetsRoot(env ? env : HARBOUR_SOURCE_DIR "/assets");
        engine::SetPrefStore(store);
        engine::SetClock(clock);
        engine::GetFrameTime().Reset();
        RefDataMgr::ClearAll();
        ASSERT_TRUE(RefDataMgr::LoadAllNow()) << "the tables did not finish loading";
        PathDataTool::InitAll();
        TimeMgr::Instance().Init();
        Launch();
    }

    /// The managers a launch starts, in start-up order; a world with more modules starts those too.
    virtual void Launch() {
        CurrencyMgr::Instance().Init();
        FactoryMgr::Instance().Init();
    }
    virtual void Restart() {
        FactoryMgr::Instance().Clear();
        Launch();
    }
    /// One frame of game time, stepped as the balance bot steps it.
    virtual void Frame() { BalanceBot::StepGameFrame(kDt); }
    void Away(double seconds) { clock->AdvanceSeconds(seconds); }

    /// Runs frames for `seconds` of game time (the wall clock moves with them).
    void Run(double seconds) {
        const int frames = static_cast<int>(seconds / kDt + 0.5);
        for (int i = 0; i < frames; ++i) Frame();
    }
    /// Runs frames until `done` holds or `seconds` have passed; returns whether it held.
    template <class Pred>
    bool RunUntil(double seconds, Pred done) {
        const int frames = static_cast<int>(seconds / kDt + 0.5);
        for (int i = 0; i < frames; ++i) {
            Frame();
            if (done()) return true;
        }
        return false;
    }

    FactoryMgr& mgr = FactoryMgr::Instance();
    CurrencyMgr& currency = CurrencyMgr::Instance();
    FactoryInfo& Factory(int id) { return *mgr.GetFacotryInfoFromID(id); }
    FloorInfo& Floor(int factory, int floorID) { return *Factory(factory).GetFloorInfoFromID(floorID); }

    std::shared_ptr<engine::MemoryPrefStore> store = std::make_shared<engine::MemoryPrefStore>();
    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>(kStartMs);
};
