/*
 * Adds a console command that starts a flying reward of a chosen kind, and a state section that
 * reports the running flight and the open offer as JSON. Both reach the flight through the HUD
 * window's proxy, looked up afresh on each call, so neither keeps a pointer to a window. The
 * command makes its own checks and then raises the boost manager's flag before starting the
 * flight, since the proxy's per-frame step works from that flag.
 */
#include "game/ui/FlyRewardConsole.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/DevConsole.h"
#include "engine/core/FrameTime.h"
#include "engine/scene/GameObject.h"
#include "game/economy/FactoryMgr.h"
#include "game/frame/EnumNames.h"
#include "game/progression/boosts/BoostMgr.h"
#include "game/ui/FlyRewardProxy.h"
#include "game/ui/FlyRewardWindow.h"
#include "game/ui/MainWindow.h"
#include "game/ui/WindowMgr.h"

namespace {

using nlohmann::json;

/// A window only when it has been made: reading the state must not create it.
template <class T> T* MadeWindow() {
    // The cast gives null when the entry under this class name is not a T, so callers have one
    // null case to handle.
    const auto& windows = WindowMgr::Instance().allList;
    auto it = windows.find(WindowClassName<T>());
    return it == windows.end() ? nullptr : dynamic_cast<T*>(it->second);
}

FlyRewardProxy* Proxy() {
    MainWindow* hud = MadeWindow<MainWindow>();
    return hud != nullptr ? hud->flyRewardProxy.get() : nullptr;
}

json FlyState() {
    const BoostMgr* boosts = &BoostMgr::Instance();
    json flight = nullptr;
    // A flight hidden because the HUD closed is reported as null, even while its tweens still run.
    if (const FlyRewardProxy* p = Proxy(); p != nullptr && p->ItemGO != nullptr && p->ItemGO->ActiveSelf()) {
        const engine::Vec3& at = p->Position();
        flight = json{{"type", std::string(EnumName(p->curRewardType))},
                      {"reward", p->reward},
                      {"position", {at.x, at.y}},
                      {"seconds", engine::GetFrameTime().time() - p->startTime},
                      {"leaving", p->isRecycle}};
    }
    json offer = nullptr;
    if (const FlyRewardWindow* w = MadeWindow<FlyRewardWindow>(); w != nullptr && w->hasOpen)
        offer = json{{"type", std::string(EnumName(w->curRewardType))},
                     {"reward", w->reward},
                     {"adType", std::string(EnumName(w->adType))}};
    return json{{"isShowFly", boosts != nullptr && boosts->IsShowFly},
                {"secondsToNext", boosts != nullptr && !boosts->IsShowFly
                                      ? BoostMgr::MAX_SHOW_FLY_TIME - boosts->curShowFlyTime
                                      : 0.0f},
                {"flight", flight},
                {"offer", offer}};
}

json Show(const engine::ConsoleArgs& args) {
    const std::string usage = "usage: fly.show Coin|AutoCollect|Boost";
    if (args.size() != 1) return engine::ConsoleError(usage);
    FlyRewardType type{};
    // DoubleIncome parses as a kind but is refused: a tap on such a flight hides it and opens no
    // offer.
    if (!TryParseEnum(args[0], type) || type == FlyRewardType::DoubleIncome)
        return engine::ConsoleError(usage);
    // A HUD that was made may be closed by now, so IsOpen is asked as well.
    FlyRewardProxy* proxy = Proxy();
    if (proxy == nullptr || proxy->ItemGO == nullptr ||
        !WindowMgr::Instance().IsOpen(WindowClassName<MainWindow>()))
        return engine::ConsoleError("the HUD is not open");
    // Show(type) does not check the income itself; a Coin flight at zero income would offer 0
    // coins.
    if (!FactoryMgr::Instance().HasIncome()) return engine::ConsoleError("no income: nothing flies");
    if (WindowMgr::Instance().ScreenHeld()) return engine::ConsoleError("a window holds the screen");
    if (type == FlyRewardType::AutoCollect && FactoryMgr::Instance().AutoCollect)
        return engine::ConsoleError("auto-collect is already running");
    // As the boost manager releases a flight: its flag stays up until the flight is over.
    BoostMgr::Instance().IsShowFly = true;
    BoostMgr::Instance().curShowFlyTime = 0.0f;
    // Show sets the proxy's reward, so the reply reads it afterwards.
    proxy->Show(type);
    return json{{"type", args[0]}, {"reward", proxy->reward}};
}

} // namespace

void RegisterFlyRewardConsole() {
    auto& console = engine::DevConsole::Get();
    console.RegisterOp("fly.show",
                       "Coin|AutoCollect|Boost: send a flying reward of that kind across the HUD now", Show);
    console.RegisterState("fly", FlyState);
}
