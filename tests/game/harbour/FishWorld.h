// A fresh game with the fishing grounds: shipped tables and paths, an empty store, a stopped wall clock.
#pragma once

#include "game/economy/FactoryInfo.h"
#include "game/economy/FloorInfo.h"
#include "game/harbour/FishModule.h"
#include "game/harbour/FishModuleMgr.h"
#include "game/harbour/FishShip.h"
#include "game/progression/levelgroups/LVMgr.h"
#include "tests/game/economy/EconomyWorld.h"

/// EconomyWorld with the level groups and the fishing grounds started the way the game does, stepped in the
/// frame driver's order (factories, then fishing grounds). Restart() builds everything again from the store,
/// as a new launch would.
class FishWorld : public EconomyWorld {
  protected:
    void Launch() override {
        CurrencyMgr::Instance().Init();
        LVMgr::Instance().Init();
        FactoryMgr::Instance().Init();
        FishModuleMgr::Instance().Init();
    }
    void Restart() override {
        FishModuleMgr::Instance().Clear();
        LVMgr::Instance().Clear();
        EconomyWorld::Restart();
    }
    void Frame() override {
        engine::GetFrameTime().BeginFrame(kDt);
        clock->AdvanceSeconds(kDt);
        TimeMgr::Instance().Update(kDt);
        FactoryMgr::Instance().Update();
        FishModuleMgr::Instance().Update();
        engine::GetPrefStore().EndFrame();
    }

    /// Buys and builds floor position `position` (1..5) of a factory at once.
    FloorInfo& Build(int factoryID, int position) {
        FloorInfo& floor = *Factory(factoryID).GetFloorInfoFromIndex(position - 1);
        currency.SetGold(1e15);
        currency.SetDiamond(1e6);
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

    FishModule& Fish(int id) { return *FishModuleMgr::Instance().GetFishMachineModuleByFactoryID(id); }
    FishShip& Ship(FishModule& module, size_t i = 0) { return *module.FishShips.at(i); }
};
