/*
 * Gives the developer console a JSON picture of the fishing grounds and two operations that act on
 * the one on screen. The state section walks all modules, while collect and unlock look up the
 * current module, refuse with an error where the action does not apply, and then go through the
 * view if it shows that module. Without such a view they reach the module by message or directly,
 * so they also work when nothing is drawn.
 */
#include "game/harbour/FishModuleConsole.h"

#include <any>
#include <nlohmann/json.hpp>

#include "engine/core/DevConsole.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryMgr.h"
#include "game/frame/Send.h"
#include "game/harbour/FishInfo.h"
#include "game/harbour/FishModule.h"
#include "game/harbour/FishModuleMgr.h"
#include "game/harbour/FishShip.h"
#include "game/harbour/ShipCall.h"
#include "game/harbour/ShipCome1.h"
#include "game/harbour/ShipOut.h"
#include "game/scene/FishModuleView.h"
#include "game/scene/FishViewMuduleMgr.h"

namespace {

using nlohmann::json;

// The state's name and the distance are reported for any ship; the rest depends on which state
// class is current, found by cast. "waiting" stays false unless an arriving or leaving state says
// otherwise, and the three loading counts appear only during ShipCall, so a reader must expect
// them to be absent.
json ShipJson(const FishShip& ship) {
    json j{{"state", ship.stateMachine.CurStateName()}, {"distance", ship.MoveDistance}, {"waiting", false}};
    auto* state = ship.stateMachine.CurState();
    if (auto* come = dynamic_cast<ShipCome1*>(state)) j["waiting"] = come->IsWaiting();
    if (auto* out = dynamic_cast<ShipOut*>(state)) j["waiting"] = out->IsWaiting();
    if (auto* call = dynamic_cast<ShipCall*>(state)) {
        j["onBoard"] = call->store;
        j["taken"] = call->HasCallNum;
        j["boarding"] = call->fishToShipInfos.size();
    }
    return j;
}

// Reads the module without changing it. "machines" lists the unlocked flags in index order, which
// normally agree with "machineLv": level 2 gives true, true, false, false.
json ModuleJson(const FishModule& m) {
    json machines = json::array();
    for (const auto& machine : m.FishMachineInfos) machines.push_back(machine.isUnlock);
    json ships = json::array();
    for (const auto& ship : m.FishShips) ships.push_back(ShipJson(*ship));
    return {{"factory", m.FactoryID()},
            {"unlocked", m.HasUnlock()},
            {"canUnlock", m.CanUnlock()},
            {"machineLv", m.MachineNum()},
            {"fishPriceLv", m.FishPriceLv()},
            {"machines", machines},
            {"storeMoney", m.StoreMoney()},
            {"storeDiamonds", m.HasStoreDiamondNum()},
            {"coinPiles", m.StartCoinViewNum()},
            {"diamondTimer", m.DiamondUpdateTimer.timer},
            {"dock", m.fishStore.Count()},
            {"fishInFlight", m.fishInfos.size()},
            {"ships", ships}};
}

json FishingState() {
    json grounds = json::array();
    // The map is ordered by factory ID, so the grounds are listed in ascending order, locked ones
    // included.
    for (const auto& [id, module] : FishModuleMgr::Instance().FishMachineModules) grounds.push_back(ModuleJson(*module));
    return {{"current", FactoryMgr::Instance().CurFactoryID()}, {"grounds", grounds}};
}

/// The collect button of the fishing ground on screen: refused where the player has no button to press.
json Collect(const engine::ConsoleArgs& args) {
    if (!args.empty()) return engine::ConsoleError("usage: fish.collect");
    FishModule* module = FishModuleMgr::Instance().CurFishMachineModule();
    if (module == nullptr) return engine::ConsoleError("the factory on screen has no fishing ground");
    if (!module->HasUnlock()) return engine::ConsoleError("the fishing ground is locked");
    // Both amounts are read before collecting, which sets them to zero; the reply could not name
    // them afterwards.
    const double coins = module->StoreMoney();
    const int diamonds = module->HasStoreDiamondNum();
    FishModuleView* view = FishViewMuduleMgr::Instance().CurView();
    // A view is used only if it shows this very module, as the current view may belong to another
    // ground.
    if (view != nullptr && view->fishModule == module) view->Collect();
    else Send::SendMsg(SendType::CollectFishReward, {std::any(module->FactoryID())});
    // The balances, unlike the amounts above, are read after the collection and so include it when
    // it has already been carried out.
    return {{"coins", coins},
            {"diamonds", diamonds},
            {"gold", CurrencyMgr::Instance().Gold()},
            {"diamond", CurrencyMgr::Instance().Diamond()}};
}

/// The unlock button of the lock screen: shown only once two floors are open.
json Unlock(const engine::ConsoleArgs& args) {
    if (!args.empty()) return engine::ConsoleError("usage: fish.unlock");
    FishModule* module = FishModuleMgr::Instance().CurFishMachineModule();
    if (module == nullptr) return engine::ConsoleError("the factory on screen has no fishing ground");
    if (module->HasUnlock()) return engine::ConsoleError("the fishing ground is already open");
    // Tested apart from the price, so that the reply can tell too few open floors from too little
    // money.
    if (!module->CanUnlock()) return engine::ConsoleError("two floors must be open first");
    FishModuleView* view = FishViewMuduleMgr::Instance().CurView();
    if (view != nullptr && view->fishModule == module) view->CallUnlock();
    else if (!module->CallUnlock()) return engine::ConsoleError("cannot afford");
    // The view's own call reports no result here, so success is judged by whether the ground is
    // now open.
    if (!module->HasUnlock()) return engine::ConsoleError("cannot afford");
    return ModuleJson(*module);
}

} // namespace

// Has to run once per program start; FishModuleMgr::Init guards the call with a flag.
void RegisterFishModuleConsole() {
    auto& console = engine::DevConsole::Get();
    console.RegisterState("fishing", FishingState);
    console.RegisterOp("fish.collect", "collect the store of the fishing ground on screen into coins and diamonds",
                       Collect);
    console.RegisterOp("fish.unlock", "open the fishing ground on screen, as its unlock button does", Unlock);
}
