/*
 * Runs the table loaders one after another and can empty the record maps again. Init walks
 * kLoaders and awaits each routine before starting the next, so a table may rely on those listed
 * before it. LoadAllNow drives the same Init with a private runner for callers without a game
 * loop. The records live in static maps on the record classes, not in the manager.
 */
#include "game/frame/RefDataMgr.h"

#include "engine/core/FrameTime.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "game/frame/RefAchievement.h"
#include "game/frame/RefBoost.h"
#include "game/frame/RefCEO.h"
#include "game/frame/RefCEOSkill.h"
#include "game/frame/RefFloor.h"
#include "game/frame/RefIllustration.h"
#include "game/frame/RefLanguage.h"
#include "game/frame/RefLv.h"
#include "game/frame/RefMap.h"
#include "game/frame/RefMission.h"
#include "game/frame/RefProduct.h"
#include "game/frame/RefShop.h"
#include "game/frame/RefSign.h"
#include "game/frame/RefSpin.h"
#include "game/frame/RefTask.h"
#include "game/frame/RefTipGift.h"
#include "game/frame/RefTipGuide.h"
#include "game/frame/RefUnits.h"
#include "game/frame/RefUpgrade.h"
#include "game/frame/RefWorld.h"

namespace {

using Loader = engine::Routine (*)();

// One instantiation per record class gives plain function pointers of a single type, which is what
// lets kLoaders be a constexpr array. An empty table is only logged, and the next one still loads.
template <class V> engine::Routine LoadOne() {
    co_await BaseRefDataMgr::Co_LoadGeneric<V>(V::cacheMap);
    // Every table here is one the game reads from its first frame: an empty one is a broken install.
    if (V::cacheMap.size() == 0)
        engine::LogError("Table " + std::string(V::ClassName) + " has no rows: the game needs it");
}

// The load order: floors first, the language table last.
constexpr Loader kLoaders[] = {
    &LoadOne<RefFloor>,        &LoadOne<RefProduct>,  &LoadOne<RefUnits>,    &LoadOne<RefWorld>,
    &LoadOne<RefMap>,          &LoadOne<RefCEO>,      &LoadOne<RefCEOSkill>, &LoadOne<RefBoost>,
    &LoadOne<RefShop>,         &LoadOne<RefMission>,  &LoadOne<RefSpin>,     &LoadOne<RefUpgrade>,
    &LoadOne<RefAchievement>,  &LoadOne<RefTipGift>,  &LoadOne<RefTipGuide>, &LoadOne<RefLv>,
    &LoadOne<RefIllustration>, &LoadOne<RefLanguage>,
};
// Adding or dropping a table means changing this count, and ClearAll lists the maps separately, so
// it needs the same edit.
static_assert(std::size(kLoaders) == 18);

} // namespace

engine::Routine RefDataMgr::Init() {
    engine::LogInfo("RefDataMgr Init Start!!!");
    for (Loader loader : kLoaders)
        co_await loader();
    engine::LogInfo("RefDataMgr Init End!!!");
}

// Clears twenty maps: the eighteen in kLoaders plus RefSign and RefTask. Record pointers obtained
// earlier must not be used afterwards, since the maps own the records.
void RefDataMgr::ClearAll() {
    RefFloor::cacheMap.Clear();
    RefProduct::cacheMap.Clear();
    RefUnits::cacheMap.Clear();
    RefWorld::cacheMap.Clear();
    RefMap::cacheMap.Clear();
    RefCEO::cacheMap.Clear();
    RefCEOSkill::cacheMap.Clear();
    RefBoost::cacheMap.Clear();
    RefShop::cacheMap.Clear();
    RefMission::cacheMap.Clear();
    RefSpin::cacheMap.Clear();
    RefUpgrade::cacheMap.Clear();
    RefAchievement::cacheMap.Clear();
    RefTipGift::cacheMap.Clear();
    RefTipGuide::cacheMap.Clear();
    RefLv::cacheMap.Clear();
    RefIllustration::cacheMap.Clear();
    RefLanguage::cacheMap.Clear();
    RefSign::cacheMap.Clear();
    RefTask::cacheMap.Clear();
    pendings = 0;
}

bool RefDataMgr::LoadAllNow() {
    engine::RoutineRunner runner;
    auto handle = runner.Start(Instance().Init(), "RefDataMgr");
    // Each table waits a frame at most; a hundred steps are far more than eighteen tables need.
    for (int frame = 0; frame < 100 && runner.IsRunning(handle); ++frame) {
        // Time moves on before each step, as in a real frame; the full hundred steps add up to
        // about 1.67 seconds of frame time.
        engine::GetFrameTime().BeginFrame(1.0 / 60.0);
        runner.Step();
    }
    return !runner.IsRunning(handle);
}
