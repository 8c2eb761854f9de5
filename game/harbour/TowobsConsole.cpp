/*
 * Exposes the observation towers to the developer console as JSON. The state section walks through
 * the manager's towers, while the two operations first resolve their optional factory argument
 * through TowerOf, then check the tower and act on it. Failures come back as console errors
 * instead of a result, and the tower is left untouched when a check refuses the request.
 */
#include "game/harbour/TowobsConsole.h"

#include <nlohmann/json.hpp>

#include "engine/core/DevConsole.h"
#include "engine/core/Text.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryMgr.h"
#include "game/frame/Send.h"
#include "game/harbour/TowobsMgr.h"

namespace {

using nlohmann::json;

// Serves both the arriving and the departing walkers, since the two lists hold the same kind of
// entry.
json WalkerJson(const RoleWalkInfo& walker) {
    return json{{"model", walker.ModleIndex}, {"process", walker.Process}, {"length", walker.Length()}};
}

// The deck is derived from the place by whole division: place 6 gives 6 / 4, deck 1.
json VisitorJson(const RoleInTowInfo& visitor) {
    return json{{"model", visitor.ModleIndex},
                {"token", visitor.token},
                {"deck", visitor.token / TokenModule::OneLayerHasLine},
                {"process", visitor.Process},
                {"length", visitor.Length()},
                {"stay", visitor.MaxSteyTime},
                {"isBack", visitor.isBack}};
}

// Builds a snapshot by value, so the result stays valid after the tower changes. The three visitor
// lists are filled first and then placed in the object beside the tower's own figures.
json TowerJson(int id, const RoleModule& tower) {
    json come = json::array(), out = json::array(), on = json::array();
    for (const auto& w : tower.ComeInfos)
        come.push_back(WalkerJson(*w));
    for (const auto& w : tower.OutInfos)
        out.push_back(WalkerJson(*w));
    for (const auto& v : tower.RoleInTowInfos)
        on.push_back(VisitorJson(*v));
    // The two "next" values are the time left, gap minus elapsed: a gap of 10 with the timer at 4
    // reports 6.
    return json{{"factory", id},
                {"unlocked", tower.HasUnlock()},
                {"canUnlock", tower.CanUnlock()},
                {"deckLevel", tower.DeckLevel()},
                {"priceLevel", tower.PriceLevel()},
                {"places", tower.TokenModule.Count()},
                {"freePlaces", tower.TokenModule.FreeCount()},
                {"store", json{{"coins", tower.StoreMoney()},
                               {"diamonds", tower.HasStoreDiamondNum()},
                               {"coinPiles", tower.StartCoinViewNum()}}},
                {"nextVisitorIn", tower.CreatUpdateTimer.GapTime - tower.CreatUpdateTimer.timer},
                {"nextDiamondIn", tower.DiamondUpdateTimer.GapTime - tower.DiamondUpdateTimer.timer},
                {"canLevelUp", tower.HasAnyCanlvUp()},
                {"walkingIn", come},
                {"onTower", on},
                {"walkingOut", out}};
}

json TowersState() {
    json towers = json::array();
    // The map is ordered by factory id, so the towers are listed in ascending order.
    for (const auto& [id, tower] : TowobsMgr::Instance().Rolemodules)
        towers.push_back(TowerJson(id, *tower));
    return json{{"current", FactoryMgr::Instance().CurFactoryID()}, {"towers", towers}};
}

/// The tower the operation names (the current factory's without an argument), or an error answer.
RoleModule* TowerOf(const engine::ConsoleArgs& args, const char* usage, json& error) {
    // The current factory is only the default; a valid argument replaces it below.
    int id = FactoryMgr::Instance().CurFactoryID();
    if (args.size() > 1) {
        error = engine::ConsoleError(usage);
        return nullptr;
    }
    if (args.size() == 1) {
        // Text that does not parse as a 32-bit integer gets the usage message, while a number
        // without a tower gets the more specific error further down.
        const auto parsed = engine::ParseInt32(args[0]);
        if (!parsed) {
            error = engine::ConsoleError(usage);
            return nullptr;
        }
        id = *parsed;
    }
    // No range check is needed on the id, because the lookup answers null for a number that is not
    // in the map.
    RoleModule* tower = TowobsMgr::Instance().GetRoleModuleByFactoryID(id);
    if (tower == nullptr)
        error = engine::ConsoleError("factory " + std::to_string(id) + " has no observation tower");
    return tower;
}

// On a null tower the error has been filled in by TowerOf and is returned as the answer.
json Collect(const engine::ConsoleArgs& args) {
    json error;
    RoleModule* tower = TowerOf(args, "usage: tower.collect [FACTORY]", error);
    if (tower == nullptr) return error;
    // The collect button stands on the open tower only.
    if (!tower->HasUnlock()) return engine::ConsoleError("the tower is not open");
    // The amounts are read before the message goes out, because collecting empties the store and
    // they could not be reported afterwards.
    const double coins = tower->StoreMoney();
    const int diamonds = tower->HasStoreDiamondNum();
    // The payout goes through the message that TowobsMgr subscribes to, not through a direct call,
    // so the command takes the same route as other senders. The handler reads the first argument
    // as the factory id.
    Send::SendMsg(SendType::CollectObsTowReward, {std::any(tower->FactoryID())});
    return json{{"factory", tower->FactoryID()},
                {"coins", coins},
                {"diamonds", diamonds},
                {"gold", CurrencyMgr::Instance().Gold()},
                {"diamond", CurrencyMgr::Instance().Diamond()}};
}

// The checks run from the most basic obstacle to the last, so each refusal names its own reason.
// CallUnlock comes last because it is the step that changes the tower.
json Unlock(const engine::ConsoleArgs& args) {
    json error;
    RoleModule* tower = TowerOf(args, "usage: tower.unlock [FACTORY]", error);
    if (tower == nullptr) return error;
    if (tower->HasUnlock()) return engine::ConsoleError("the tower is open already");
    if (!tower->CanUnlock()) return engine::ConsoleError("the factory needs a second canal first");
    if (!tower->CallUnlock()) return engine::ConsoleError("cannot afford");
    // The snapshot is taken after the unlock and therefore shows the opened tower.
    return TowerJson(tower->FactoryID(), *tower);
}

} // namespace

void RegisterTowobsConsole() {
    auto& console = engine::DevConsole::Get();
    console.RegisterOp(
        "tower.collect",
        "[FACTORY]: empty an observation tower's store into the balances, as its collect button", Collect);
    console.RegisterOp("tower.unlock", "[FACTORY]: open an observation tower, as its unlock button", Unlock);
    console.RegisterState("towers", TowersState);
}
