// The economy's cost per frame with every floor of all eight factories built, alone, with the fishing
// grounds running and with every harbour facility at its top level, an hour of play fast-forwarded, and
// the allocations of a frame in steady state (counted by a replaced global operator new).
#include <benchmark/benchmark.h>

#include <any>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/FrameTime.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/prefs/PrefStore.h"
#include "game/economy/BalanceBot.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryMgr.h"
#include "game/frame/LocalSave.h"
#include "game/frame/RefDataMgr.h"
#include "game/frame/RefFloor.h"
#include "game/frame/RefLv.h"
#include "game/frame/Send.h"
#include "game/frame/TimeMgr.h"
#include "game/harbour/BoatModulesMgr.h"
#include "game/harbour/FishModule.h"
#include "game/harbour/FishModuleMgr.h"
#include "game/harbour/PathDataTool.h"
#include "game/harbour/TowobsMgr.h"
#include "game/harbour/TracksPathData.h"
#include "game/progression/levelgroups/LVMgr.h"

namespace {
std::atomic<long long> g_allocations{0};
// Out of line, so that the compiler does not pair a free with an inlined new and warn.
[[gnu::noinline]] void Release(void* p) noexcept {
    std::free(p);
}
} // namespace

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return ::operator new(size);
}
void operator delete(void* p) noexcept {
    Release(p);
}
void operator delete[](void* p) noexcept {
    Release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    Release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    Release(p);
}

namespace {

constexpr float kDt = 1.0f / 60.0f;

/// The tables and paths the game ships, an empty store in memory and a stopped wall clock; then the saved
/// levels given by `level` (0: nothing built) for every floor, and the factories built from them.
void StartEconomy(int level) {
    static bool loaded = false;
    if (!loaded) {
        loaded = true;
        engine::SetLogToStderr(false);
        const char* env = std::getenv("HARBOUR_ASSETS");
        engine::SetAssetsRoot(env ? env : HARBOUR_SOURCE_DIR "/assets");
        RefDataMgr::LoadAllNow();
        PathDataTool::InitAll();
    }
    engine::SetPrefStore(std::make_shared<engine::MemoryPrefStore>());
    engine::SetClock(std::make_shared<engine::FakeClock>(1'750'000'000'000));
    for (const auto& [id, record] : RefFloor::cacheMap)
        LocalSave::SetInt(
            "FLOOR_LEVEL_" + std::to_string(record->FloorID) + "_" + std::to_string(record->Factory), level);
    TimeMgr::Instance().Init();
    CurrencyMgr::Instance().Init();
    FactoryMgr::Instance().Clear();
    FactoryMgr::Instance().Init();
}

void Frame() {
    engine::GetFrameTime().BeginFrame(kDt);
    FactoryMgr::Instance().Update();
}

/// Every floor of every factory built at level 20 (six tractors each), run until every line has boats in
/// its locks; then one frame of the whole economy per iteration.
void BM_EconomyFrameEverythingBuilt(benchmark::State& state) {
    StartEconomy(20);
    for (int i = 0; i < 60 * 120; ++i)
        Frame();
    size_t boats = 0, gates = 0, tractors = 0;
    for (const auto& factory : FactoryMgr::Instance().FactoryDic())
        for (const auto& floor : factory->FloorDic()) {
            boats += floor->productInfoList.size();
            gates += floor->doorInfos.size();
            tractors += floor->TractorInfos.size();
        }
    const long long before = g_allocations.load();
    for (auto _ : state)
        Frame();
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations()));
    state.counters["boats"] = static_cast<double>(boats);
    state.counters["gates"] = static_cast<double>(gates);
    state.counters["tractors"] = static_cast<double>(tractors);
}
BENCHMARK(BM_EconomyFrameEverythingBuilt)->Unit(benchmark::kMicrosecond);

/// Everything built as above and every observation tower (factories 1, 3, 4, 6, 7) open at its top deck and
/// ticket levels, run ten minutes of game time so that its roads and decks are full; then one frame of the
/// economy with every tower running. Factory 1 is on screen, so its tower also announces its visitors.
void BM_EconomyFrameEveryTowerRunning(benchmark::State& state) {
    StartEconomy(20);
    for (int world = 0; world < 8; ++world) {
        LocalSave::SetInt("LVInfo_ObservationDeckAdd_" + std::to_string(world) + "_0", 4);
        LocalSave::SetInt("LVInfo_ObservationPrice_" + std::to_string(world) + "_0", 20);
    }
    LVMgr::Instance().Clear();
    LVMgr::Instance().Init();
    TowobsMgr::Instance().ClearMsg();
    TowobsMgr::Instance().Init();
    auto frame = [] {
        Frame();
        TowobsMgr::Instance().Update();
    };
    for (int i = 0; i < 60 * 600; ++i)
        frame();
    size_t walking = 0, onDecks = 0;
    for (const auto& [id, tower] : TowobsMgr::Instance().Rolemodules) {
        walking += tower->ComeInfos.size() + tower->OutInfos.size();
        onDecks += tower->RoleInTowInfos.size();
    }
    const long long before = g_allocations.load();
    for (auto _ : state)
        frame();
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations()));
    state.counters["towers"] = static_cast<double>(TowobsMgr::Instance().Rolemodules.size());
    state.counters["walking"] = static_cast<double>(walking);
    state.counters["on_decks"] = static_cast<double>(onDecks);
}
BENCHMARK(BM_EconomyFrameEveryTowerRunning)->Unit(benchmark::kMicrosecond);

/// The same economy with the fishing grounds of factories 2, 5 and 8 open with all four machines. Off screen
/// a machine's animation does not run, so the bench delivers their catch the way the machines' clips do on
/// screen (three fish per 3.6-second cycle each, by the same `GetFish` message): fish swim, ships come in,
/// wait at the crossings, load, pay and leave, and the diamond timers run. One frame of the whole economy
/// and the fishing grounds per iteration.
void BM_EconomyFrameFishingGroundsRunning(benchmark::State& state) {
    StartEconomy(20);
    for (int world : {2, 5, 8})
        LocalSave::SetInt("LVInfo_FishMachineNum_" + std::to_string(world - 1) + "_0",
                          FishModule::MaxFishMachine);
    LVMgr::Instance().Init();
    FishModuleMgr::Instance().Clear();
    FishModuleMgr::Instance().Init();
    long long frame = 0;
    // Each machine drops a fish at 1.6, 1.95 and 2.3 s of its cycle; machines are out of step by 0.9 s.
    auto fishFrame = [&frame] {
        engine::GetFrameTime().BeginFrame(kDt);
        FactoryMgr::Instance().Update();
        FishModuleMgr::Instance().Update();
        ++frame;
        for (int machine = 0; machine < FishModule::MaxFishMachine; ++machine) {
            const long long inCycle = (frame + machine * 54) % 216;
            if (inCycle == 96 || inCycle == 117 || inCycle == 138)
                for (int factory : {2, 5, 8})
                    Send::SendMsg(SendType::GetFish, {std::any(machine), std::any(factory)});
        }
    };
    for (int i = 0; i < 60 * 180; ++i)
        fishFrame();
    size_t ships = 0, fish = 0, waiting = 0;
    double store = 0.0;
    for (int factory : {2, 5, 8}) {
        FishModule* m = FishModuleMgr::Instance().GetFishMachineModuleByFactoryID(factory);
        ships += m->FishShips.size();
        fish += m->fishInfos.size();
        waiting += static_cast<size_t>(m->fishStore.Count());
        store += m->StoreMoney();
    }
    const long long before = g_allocations.load();
    for (auto _ : state)
        fishFrame();
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations()));
    state.counters["ships"] = static_cast<double>(ships);
    state.counters["fish_swimming"] = static_cast<double>(fish);
    state.counters["fish_on_docks"] = static_cast<double>(waiting);
    state.counters["store_after_3min"] = store;
}
BENCHMARK(BM_EconomyFrameFishingGroundsRunning)->Unit(benchmark::kMicrosecond);

/// Every floor of every factory at its top level, and every harbour facility of every factory at its top
/// level: five tow boats per pier at full speed and income, every tower deck open, every fishing ground with
/// all its machines (off screen their catch waits for the machines' clips, as in the game). Run for two
/// minutes so that boats, towers and their visitors are in every part of their trips; then one frame of the
/// economy and the harbour as the frame driver steps them, per iteration.
void BM_EconomyFrameEveryFacilityTop(benchmark::State& state) {
    StartEconomy(25);
    for (int world = 0; world < LVMgr::kWorldCount; ++world)
        for (const auto& [index, row] : RefLv::cacheMap)
            LocalSave::SetInt("LVInfo_" + EnumName(row->ProfitType) + "_" + std::to_string(world) + "_0",
                              row->Max);
    LVMgr::Instance().Clear();
    LVMgr::Instance().Init();
    TowobsMgr::Instance().ClearMsg();
    TowobsMgr::Instance().Init();
    FishModuleMgr::Instance().Clear();
    FishModuleMgr::Instance().Init();
    BoatModulesMgr::Instance().ClearMsg();
    BoatModulesMgr::Instance().Init();
    // The frame driver's order: factories, towers, fishing grounds, piers.
    auto step = [] {
        Frame();
        TowobsMgr::Instance().Update();
        FishModuleMgr::Instance().Update();
        BoatModulesMgr::Instance().Update();
    };
    for (int i = 0; i < 60 * 120; ++i)
        step();
    size_t towing = 0;
    for (const auto& [id, pier] : BoatModulesMgr::Instance().Rolemodules)
        for (const auto& boat : pier->CurActiveBoatInfos)
            towing += boat->stateMachine.CurStateName() == "LittleBoadKeepMission";
    const long long before = g_allocations.load();
    for (auto _ : state)
        step();
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations()));
    state.counters["towing"] = static_cast<double>(towing);
    BoatModulesMgr::Instance().ClearMsg();
}
BENCHMARK(BM_EconomyFrameEveryFacilityTop)->Unit(benchmark::kMicrosecond);

/// An hour of game time at 60 frames a second, every floor built, the wall clock moving along.
void BM_EconomyHourEverythingBuilt(benchmark::State& state) {
    StartEconomy(20);
    auto* clock = static_cast<engine::FakeClock*>(&engine::GetClock());
    for (auto _ : state) {
        for (int i = 0; i < 60 * 3600; ++i) {
            clock->AdvanceSeconds(kDt);
            Frame();
        }
    }
}
BENCHMARK(BM_EconomyHourEverythingBuilt)->Unit(benchmark::kMillisecond)->Iterations(1);

/// The first hour of a new game as the balance bot plays it (building, levelling, collecting), at 60
/// frames a second.
void BM_EconomyFirstHourPlayed(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        StartEconomy(0);
        BalanceBot::Options options;
        options.fps = 60.0;
        BalanceBot bot(options);
        state.ResumeTiming();
        const auto summary = bot.Play(3600.0);
        state.counters["floors"] = summary.floorsBuilt;
    }
}
BENCHMARK(BM_EconomyFirstHourPlayed)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
