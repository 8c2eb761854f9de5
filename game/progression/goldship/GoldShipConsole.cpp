/*
 * Lets the developer console launch the golden ship and read its state, both through the
 * GoldShipMgr singleton. A successful launch answers with the same JSON as the state section, a
 * refused one with the reason.
 */
#include "game/progression/goldship/GoldShipConsole.h"

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/DevConsole.h"
#include "engine/core/Text.h"
#include "game/economy/FactoryMgr.h"
#include "game/economy/FloorInfo.h"
#include "game/progression/goldship/GoldShipMgr.h"

namespace {

using nlohmann::json;

json GoldShipState() {
    const GoldShipMgr& mgr = GoldShipMgr::Instance();
    // Product and floor are set together and cleared together, so past this test both can be read.
    if (!mgr.HasGoldShip()) return json{{"underWay", false}};
    // With a PerGap of 20.5 and three parts paid, nextAt is 50 + 20.5 * 3 = 111.5.
    return json{{"underWay", true},
                {"factory", mgr.selectFloorInfo->FactoryID},
                {"floor", mgr.selectFloorInfo->GetFloorID()},
                {"progress", mgr.product->Progress},
                {"held", mgr.product->IsNeedPause},
                {"reward", mgr.AllReward},
                {"parts", mgr.GetMoneyTime},
                {"paid", mgr.LogGetMoneyTime},
                {"perPart", mgr.add},
                {"nextAt", GoldShipMgr::StartOffset + mgr.PerGap * mgr.LogGetMoneyTime}};
}

json Launch(const engine::ConsoleArgs& args) {
    if (args.size() > 1) return engine::ConsoleError("usage: goldship.launch [REWARD]");
    // Without a sum, a treasure as a tip offers it: 20 seconds of income, three times over.
    double reward = FactoryMgr::Instance().FactorysPerSecondIncome * 20 * 3.0;
    // Zero is accepted; a negative or unreadable sum is refused. With no argument, an income of
    // 100 a second gives 100 * 20 * 3 = 6000.
    if (args.size() == 1) {
        const std::optional<double> given = engine::ParseDouble(args[0]);
        if (!given.has_value() || given.value() < 0.0)
            return engine::ConsoleError("usage: goldship.launch [REWARD]");
        reward = given.value();
    }
    GoldShipMgr& mgr = GoldShipMgr::Instance();
    // Read before the launch, since a successful one makes HasGoldShip true.
    const bool busy = mgr.HasGoldShip();
    if (!mgr.AddGoldShipAtCurWorld(reward))
        return engine::ConsoleError(busy ? std::string(GoldShipMgr::Tio) : std::string(GoldShipMgr::Tip2));
    return GoldShipState();
}

} // namespace

void RegisterGoldShipConsole() {
    auto& console = engine::DevConsole::Get();
    console.RegisterOp(
        "goldship.launch",
        "[REWARD]: launch the golden ship on the current factory, as the treasure window's button "
        "does (REWARD coins, else a minute of income)",
        Launch);
    console.RegisterState("goldship", GoldShipState);
}
