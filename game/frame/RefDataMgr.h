// The loader of all eighteen balance tables, run once at start-up before any manager.
#pragma once

#include "engine/core/Routine.h"
#include "game/frame/BaseRefDataMgr.h"
#include "game/frame/Singleton.h"

/// Loads the tables one after another, in a fixed order (floors, products, units, worlds, maps, CEOs, CEO
/// skills, boosts, shop, missions, wheel, upgrades, achievements, gifts, hints, level groups, collection,
/// language), each finishing before the next starts. A missing or broken table is logged and left empty
/// or partly filled; start-up goes on.
class RefDataMgr : public Singleton<RefDataMgr>, public BaseRefDataMgr {
  public:
    engine::Routine Init();
    void InitBasic() {}
    /// Empties every record map (tests and tools that load tables more than once).
    static void ClearAll();
    /// Runs the table loader to its end at once, stepping it as frames would: for tests, benchmarks and
    /// tools that start no game loop. False when it did not finish.
    static bool LoadAllNow();
};
