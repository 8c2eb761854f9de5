// A fresh game with the fishing grounds: shipped tables and paths, an empty store, a stopped wall clock.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/FrameTime.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/prefs/PrefStore.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryInfo.h"
#include "game/economy/FactoryMgr.h"
#include "game/economy/FloorInfo.h"
#include "game/frame/RefDataMgr.h"
#include "game/frame/TimeMgr.h"
#include "game/harbour/FishModule.h"
#include "game/harbour/FishModuleMgr.h"
#include "game/harbour/FishShip.h"
#include "game/harbour/PathDataTool.h"
#include "game/progression/levelgroups/LVMgr.h"

/// Starts the economy, the level groups and the fishing grounds the way the game does and steps them in the
/// frame driver's order (factories, then fishing grounds). Restart() builds everything again from the store,
/// as a new launch would.
class FishWorld : public ::testing::Test {
  protected:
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

    void Launch() {
        CurrencyMgr::Instance().Init();
        LVMgr::Instance().Init();
        FactoryMgr::Instance().Init();
        FishModuleMgr::Instance().Init();
    }
    void Restart() {
        FishModuleMgr::Instance().Clear();
        LVMgr::Instance().Clear();
        FactoryMgr::Instance().Clear();
        Launch();
    }

    void Frame() {
        engine::GetFrameTime().BeginFrame(kDt);
        clock->AdvanceSeconds(kDt);
        TimeMgr::Instance().Update(kDt);
        FactoryMgr::Instance().Update();
        FishModuleMgr::Instance().Update();
        engine::GetPrefStore().EndFrame();
    }
    void Run(double seconds) {
        for (int i = 0, n = static_cast<int>(seconds / kDt + 0.5); i < n; ++i) Frame();
    }
    template <class Pred> bool RunUntil(double seconds, Pred done) {
        for (int i = 0, n = static_cast<int>(seconds / kDt + 0.5); i < n; ++i) {
            Frame();
            if (done()) return true;
        }
        return false;
    }

    /// Buys and builds floor position `position` (1..5) of a factory at once.
    FloorInfo& Build(int factoryID, int position) {
        FloorInfo& floor = *Factory(factoryID).GetFloorInfoFromIndex(position - 1);
        CurrencyMgr::Instance().SetGold(1e15);
        CurrencyMgr::Instance().SetDiamond(1e6);
        floor.TryUnlock(false, false);
        if (floor.State == FloorState::WaitCutDown) floor.TrySkipUnlockTime(UnLockType::Diamond);
        if (floor.State == FloorState::CompleteCutDown) floor.UpgradeSuccess();
        return floor;
    }
    /// Factory `id` with two floors built and its fishing ground bought, as the player does it.
    FishModule& OpenFishing(int id) {
        Build(id, 1);
        Build(id, 2);
        FishModule& module = Fish(id);
        EXPECT_TRUE(module.CallUnlock());
        return module;
    }

    FactoryInfo& Factory(int id) { return *FactoryMgr::Instance().GetFacotryInfoFromID(id); }
    FishModule& Fish(int id) { return *FishModuleMgr::Instance().GetFishMachineModuleByFactoryID(id); }
    FishShip& Ship(FishModule& module, size_t i = 0) { return *module.FishShips.at(i); }

    std::shared_ptr<engine::MemoryPrefStore> store = std::make_shared<engine::MemoryPrefStore>();
    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>(1'750'000'000'000);
};
