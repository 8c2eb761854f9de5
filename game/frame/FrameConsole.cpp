/*
 * Gives the developer console three JSON snapshots of the running game: its coarse state, the play
 * gate and the clocks. Each callback captures nothing and looks its singleton up when it runs, so
 * the sections can be registered before the managers have had their Init.
 */
#include "game/frame/FrameConsole.h"

#include <nlohmann/json.hpp>

#include "engine/core/DevConsole.h"
#include "engine/core/FrameTime.h"
#include "game/frame/BattleMgr.h"
#include "game/frame/GameStateMgr.h"
#include "game/frame/TimeMgr.h"

void RegisterFrameConsole() {
    auto& console = engine::DevConsole::Get();
    console.RegisterState("game", [] {
        const auto& mgr = GameStateMgr::Instance();
        // A value outside the enumeration, say 7, shows as "7" instead of failing.
        return nlohmann::json{{"curState", EnumName(mgr.curState)}, {"preState", EnumName(mgr.preState)}};
    });
    console.RegisterState("battle", [] {
        return nlohmann::json{{"state", EnumName(BattleMgr::Instance().state)}};
    });
    console.RegisterState("time", [] {
        auto& time = TimeMgr::Instance();
        const auto& frame = engine::GetFrameTime();
        return nlohmann::json{{"utcSeconds", time.GetTimeStamp(true)},
                              {"local", time.GetTimeDesc()},
                              {"lastDateTime", time.LastDateTime().ToString()},
                              {"dayInterval", time.DayInterval},
                              {"countMinute", time.CountMinute()},
                              {"frame", frame.frameCount()},
                              {"gameTime", frame.time()}};
    });
}
