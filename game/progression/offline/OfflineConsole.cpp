/*
 * Shows the state of the welcome-back offer in the developer console and lets a command settle it.
 * OfflineState mixes figures from OfflineMgr with those of the window, while Collect calls the
 * same click handlers as the window's buttons, so a payout made here follows the path of a tap.
 * Both go through MadeWindow and must cope with a null result.
 */
#include "game/progression/offline/OfflineConsole.h"

#include <nlohmann/json.hpp>

#include "engine/core/DevConsole.h"
#include "game/economy/CurrencyMgr.h"
#include "game/frame/TimeMgr.h"
#include "game/progression/offline/OfflineMgr.h"
#include "game/progression/offline/OfflineWindow.h"
#include "game/ui/WindowMgr.h"

namespace {

using nlohmann::json;

/// The window only when it has been made: reading the state must not create it.
OfflineWindow* MadeWindow() {
    const auto& windows = WindowMgr::Instance().allList;
    auto it = windows.find(WindowClassName<OfflineWindow>());
    return it == windows.end() ? nullptr : dynamic_cast<OfflineWindow*>(it->second);
}

// The fallbacks for a window not yet made (reward 0, paid true, cost 50) match the defaults of a
// new OfflineWindow, so a change to those defaults belongs here too. The absence reads 0 until
// Init has loaded the stamp.
json OfflineState() {
    const auto& mgr = OfflineMgr::Instance();
    const OfflineWindow* window = MadeWindow();
    const bool open = window != nullptr && window->hasOpen;
    return json{{"offlineDate", mgr.OfflineDate()},
                {"awaySeconds", mgr.HasInit() ? mgr.CountOffTime() : 0},
                {"maxOffTime", mgr.MaxOffTime()},
                {"showWindowTime", mgr.showWindowTime},
                {"rewardMul", mgr.GetOffTimeRewardMul()},
                {"window",
                 {{"open", open},
                  {"reward", window != nullptr ? window->reward : 0.0},
                  {"paid", window == nullptr || window->collected},
                  {"diamondCost", window != nullptr ? window->diamondCost : 50}}}};
}

json Collect(const engine::ConsoleArgs& args) {
    // No argument becomes the empty string, which passes the check below and ends in the plain
    // payout.
    const std::string how = args.empty() ? "" : args[0];
    if (how != "" && how != "double" && how != "triple")
        return engine::ConsoleError("usage: offline.collect [double|triple]");
    OfflineWindow* window = MadeWindow();
    // A window that is made but closed, or has already paid, is refused like a missing one, so the
    // handlers below run only on an open, unpaid offer.
    if (window == nullptr || !window->hasOpen || window->collected)
        return engine::ConsoleError("no welcome-back offer is open");
    const double reward = window->reward;
    if (how == "double") {
        // The double is the video's reward: it is paid only once the video has been watched.
        window->OnADClick();
        return json{{"reward", reward}, {"video", "requested"}};
    }
    if (how == "triple") {
        // OnDiamondClick returns nothing, so the balance is tested here first to let the command
        // report the failure.
        if (CurrencyMgr::Instance().Diamond() < window->diamondCost) {
            window->OnDiamondClick(); // the tip the button shows
            return engine::ConsoleError("not enough diamonds");
        }
        window->OnDiamondClick();
        return json{{"reward", reward}, {"paid", reward * 3}, {"gold", CurrencyMgr::Instance().Gold()}};
    }
    window->OnCloseClick();
    return json{{"reward", reward}, {"paid", reward}, {"gold", CurrencyMgr::Instance().Gold()}};
}

} // namespace

void RegisterOfflineConsole() {
    auto& console = engine::DevConsole::Get();
    console.RegisterOp(
        "offline.collect",
        "[double|triple]: take the welcome-back offer: as it stands, doubled after a video, or "
        "tripled for its diamonds",
        Collect);
    console.RegisterState("offline", OfflineState);
}
