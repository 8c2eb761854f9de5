/*
 * Lets the developer console set the coin and diamond balances, show a number as the money labels
 * do, and report the currency state. Both setters go through CurrencyMgr, so a typed balance is
 * rounded, saved and announced like one the game sets, and the answer reads the balance back
 * rather than echoing the input. Arguments that do not parse get a usage error and change nothing.
 */
#include "game/economy/CurrencyConsole.h"

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/DevConsole.h"
#include "engine/core/Text.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/IncomeMgr.h"
#include "game/frame/ToolMgr.h"

namespace {

using nlohmann::json;

// Exactly one argument is accepted, so a missing or an extra one gives none, just as text that
// does not parse does.
std::optional<double> Number(const engine::ConsoleArgs& args) {
    if (args.size() != 1) return std::nullopt;
    return engine::ParseFinite(args[0]);
}

/// A balance to set: a finite number, never below zero.
std::optional<double> Amount(const engine::ConsoleArgs& args) {
    const std::optional<double> v = Number(args);
    if (!v || *v < 0.0) return std::nullopt;
    return v;
}

// Gives each balance twice, as the raw number and as text made with the same ACNum arguments that
// `fmt` uses.
json CurrencyState() {
    const auto& currency = CurrencyMgr::Instance();
    const auto& income = IncomeMgr::Instance();
    return json{{"gold", currency.Gold()},
                {"diamond", currency.Diamond()},
                {"goldText", ToolMgr::ACNum(currency.Gold(), false, 3)},
                {"diamondText", ToolMgr::ACNum(currency.Diamond(), false, 3)},
                {"doubleIncome", income.InMul()},
                {"doubleIncomeTime", income.Timer()},
                {"incomeMul", income.GetIncomeMul()}};
}

} // namespace

void RegisterCurrencyConsole() {
    auto& console = engine::DevConsole::Get();
    console.Register("gold", "X: set the coin balance to X", [](const engine::ConsoleArgs& args) {
        const auto value = Amount(args);
        if (!value) return engine::ConsoleError("usage: gold X (a number, 0 or more)");
        CurrencyMgr::Instance().SetGold(*value);
        // Read back after rounding, halves going to the even neighbour: `gold 2.5` answers 2.
        return json{{"gold", CurrencyMgr::Instance().Gold()}};
    });
    console.Register("diamond", "X: set the diamond balance to X", [](const engine::ConsoleArgs& args) {
        const auto value = Amount(args);
        if (!value) return engine::ConsoleError("usage: diamond X (a number, 0 or more)");
        CurrencyMgr::Instance().SetDiamond(*value);
        return json{{"diamond", CurrencyMgr::Instance().Diamond()}};
    });
    console.Register("fmt", "X: X as money labels show it", [](const engine::ConsoleArgs& args) {
        // Uses Number rather than Amount, so negative values can be formatted too.
        const auto value = Number(args);
        if (!value) return engine::ConsoleError("usage: fmt X (a number)");
        return json{{"text", ToolMgr::ACNum(*value, false, 3)}};
    });
    console.RegisterState("currency", CurrencyState);
}
