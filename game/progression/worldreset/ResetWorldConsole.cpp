/*
 * Gives the developer console a view of the world reset and a command that does what the
 * game-clear button does, both resting on ResetWorldMgr.
 */
#include "game/progression/worldreset/ResetWorldConsole.h"

#include <nlohmann/json.hpp>

#include "engine/core/DevConsole.h"
#include "game/economy/FactoryMgr.h"
#include "game/progression/worldreset/GameClearWindow.h"
#include "game/progression/worldreset/ResetWorldMgr.h"
#include "game/ui/WindowMgr.h"

namespace {

using nlohmann::json;

json WorldState() {
    const auto& mgr = ResetWorldMgr::Instance();
    return json{{"resetWorldLevel", mgr.ResetWorldLevel()},
                {"clearWaiting", mgr.IsClearWaiting()},
                {"gameClearOpen", WindowMgr::Instance().IsOpen(WindowClassName<GameClearWindow>())},
                {"currentFactory", FactoryMgr::Instance().CurFactoryID()},
                {"world", FactoryMgr::Instance().CurWorldID()}};
}

json NewWorld(const engine::ConsoleArgs& args) {
    if (!args.empty()) return engine::ConsoleError("usage: world.reset");
    // GoNewWorld itself decides whether the run is finished; its false becomes the error, so the
    // rule is not repeated here. On success the reply is the state read after the call.
    if (!ResetWorldMgr::Instance().GoNewWorld())
        return engine::ConsoleError("the run is not finished: no game-clear window waits");
    return WorldState();
}

} // namespace

void RegisterResetWorldConsole() {
    auto& console = engine::DevConsole::Get();
    // The command and the state section have separate names, "world.reset" and "world", though
    // NewWorld answers with the same fields as WorldState.
    console.RegisterOp("world.reset",
                       ": the game-clear button, once the run is finished: on to factory 1 of the new world",
                       NewWorld);
    console.RegisterState("world", WorldState);
}
