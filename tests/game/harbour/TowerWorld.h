// A game world with observation towers: the economy, the facility levels and the towers, as start-up builds
// them.
#pragma once

#include <string>

#include "game/frame/LocalSave.h"
#include "game/harbour/TowobsMgr.h"
#include "game/progression/levelgroups/LVMgr.h"
#include "tests/game/economy/EconomyWorld.h"

/// EconomyWorld with the level groups and the towers started. `Canals(factory, n)` builds the first n
/// canals of a factory (as saved levels, then a relaunch); `Relaunch()` builds everything again from the
/// store, as a new launch would.
class TowerWorld : public EconomyWorld {
  protected:
    void SetUp() override {
        EconomyWorld::SetUp();
        StartTowers();
    }
    void TearDown() override {
        TowobsMgr::Instance().ClearMsg();
        LVMgr::Instance().Clear();
    }
    void StartTowers() {
        LVMgr::Instance().Init();
        TowobsMgr::Instance().Init();
    }
    void Relaunch() {
        TowobsMgr::Instance().ClearMsg();
        LVMgr::Instance().Clear();
        Restart();
        StartTowers();
    }
    void Canals(int factory, int count) {
        for (int floor = 1; floor <= count; ++floor)
            LocalSave::SetInt("FLOOR_LEVEL_" + std::to_string((factory - 1) * 5 + floor) + "_" +
                                  std::to_string(factory),
                              1);
        Relaunch();
    }
    /// A factory with two canals and its tower opened.
    RoleModule& OpenTower(int factory) {
        Canals(factory, 2);
        RoleModule& tower = Tower(factory);
        EXPECT_TRUE(tower.CallUnlock());
        return tower;
    }
    RoleModule& Tower(int factory) { return *TowobsMgr::Instance().GetRoleModuleByFactoryID(factory); }
};
