/*
 * Gives the developer console a view of the ship collection and a command that collects one entry.
 * CollectionState reports each factory's entries through EntryState, and Unlock puts the same
 * shape in its answer after it has acted. Unlock does not change the collection itself: it checks
 * the request, opens the collection window if needed and calls the method behind the matching
 * button of the IllustrationItem. The checks come first because those methods return silently when
 * a condition fails.
 */
#include "game/progression/collection/CollectionConsole.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/DevConsole.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryMgr.h"
#include "game/progression/collection/IllustrationItem.h"
#include "game/progression/collection/IllustrationsMgr.h"
#include "game/progression/collection/IllustrationsWindow.h"
#include "game/ui/WindowMgr.h"

namespace {

using nlohmann::json;

// Mixes table values with live state: free, reached and collected are asked of the entry at the
// time of the call.
json EntryState(const IllustrationsInfo& info) {
    const RefIllustration& row = info.refIllustration;
    return json{{"index", row.Index},
                {"factory", row.BelongWorldType},
                {"boatIndex", row.BoatIndex},
                {"name", row.Name},
                {"price", row.UnlockDiamond},
                {"free", info.IsFree()},
                {"floorsNeeded", row.PreFloorCondition},
                {"reached", info.ReachPreCondition()},
                {"collected", info.isUnlock()},
                {"incomePlus", row.IncomePlus}};
}

json CollectionState() {
    auto& mgr = IllustrationsMgr::Instance();
    json factories = json::array();
    for (const auto& [id, list] : mgr.keyValuePairs) {
        json entries = json::array();
        for (const auto& info : list)
            entries.push_back(EntryState(*info));
        // Uses find and not [], so that asking for the state adds no empty stack to the map; a
        // factory without one reports an empty list.
        const auto stack = mgr.HighWeightBoat.find(id);
        factories.push_back(
            json{{"id", id},
                 {"entries", entries},
                 {"nextBoats", stack == mgr.HighWeightBoat.end() ? std::vector<int>{} : stack->second}});
    }
    // The window may not exist yet; needFocus and focusBoat then read as false and 0.
    const IllustrationsWindow* window = IllustrationsWindow::Instance();
    return json{
        {"factory", FactoryMgr::Instance().CurFactoryID()},
        {"hasAnyCanUnlock", mgr.HasAnyCanUnlock()},
        {"window", json{{"open", WindowMgr::Instance().IsOpen(WindowClassName<IllustrationsWindow>())},
                        {"needFocus", window != nullptr && window->NeedFocusNewBoat},
                        {"focusBoat", window != nullptr ? window->FocusNewBoatIndex : 0}}},
        {"factories", factories}};
}

json Unlock(const engine::ConsoleArgs& args) {
    int index = 0;
    // Parsing must stop exactly at the end of the argument, which rejects input such as 12x, where
    // it stops at the x.
    if (args.size() != 2 ||
        std::from_chars(args[0].data(), args[0].data() + args[0].size(), index).ptr !=
            args[0].data() + args[0].size() ||
        (args[1] != "diamond" && args[1] != "ad" && args[1] != "free"))
        return engine::ConsoleError("usage: collection.unlock INDEX diamond|ad|free");
    IllustrationsInfo* info = IllustrationsMgr::Instance().GetInfo(index);
    if (info == nullptr) return engine::ConsoleError("no collection entry " + args[0]);
    const int current = FactoryMgr::Instance().CurFactoryID();
    const RefIllustration& row = info->refIllustration;
    // The window opened below shows the current factory, so an entry of another one would have no
    // item to press.
    if (row.BelongWorldType != current)
        return engine::ConsoleError("entry " + args[0] + " belongs to factory " +
                                    std::to_string(row.BelongWorldType) + ", not to factory " +
                                    std::to_string(current) + " on screen");
    if (info->isUnlock()) return engine::ConsoleError("already collected");
    if (!info->ReachPreCondition())
        return engine::ConsoleError("needs " + std::to_string(row.PreFloorCondition) + " canals built");
    // Decides between the two paid ways: at a price of 50 with 30 diamonds, diamond is refused and
    // ad goes on; with 50 diamonds it is the reverse.
    const bool enough = CurrencyMgr::Instance().Diamond() >= row.UnlockDiamond;
    if (args[1] == "free" && !info->IsFree())
        return engine::ConsoleError("not free: costs " + std::to_string(row.UnlockDiamond) + " diamonds");
    if (args[1] != "free" && info->IsFree()) return engine::ConsoleError("free: collect it with free");
    if (args[1] == "diamond" && !enough) return engine::ConsoleError("not enough diamonds");
    if (args[1] == "ad" && enough) return engine::ConsoleError("no video offered: the diamonds are there");

    // As the player does it: in the collection window of the factory on screen.
    if (!WindowMgr::Instance().IsOpen(WindowClassName<IllustrationsWindow>()))
        IllustrationsWindow::OpenWindow(current);
    IllustrationsWindow* window = IllustrationsWindow::Instance();
    IllustrationItem* item = window != nullptr ? window->GetItem(index) : nullptr;
    if (item == nullptr) return engine::ConsoleError("the collection window does not show entry " + args[0]);
    json answer;
    if (args[1] == "diamond") {
        item->CallUpgrade();
    } else if (args[1] == "free") {
        item->FreeUnlock();
    } else {
        // The reward comes in a callback, so the entry in the answer can still read as not
        // collected.
        item->CallADUpgrade();
        answer["video"] = "requested";
    }
    // Read after the action, so a diamond or free collect shows the new state and balance.
    answer["entry"] = EntryState(*info);
    answer["diamond"] = CurrencyMgr::Instance().Diamond();
    return answer;
}

} // namespace

void RegisterCollectionConsole() {
    auto& console = engine::DevConsole::Get();
    console.RegisterOp("collection.unlock",
                       "INDEX diamond|ad|free: collect a ship of the factory on screen, as its button in the "
                       "collection window does",
                       Unlock);
    console.RegisterState("collection", CollectionState);
}
