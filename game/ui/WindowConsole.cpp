/*
 * Lets a console user or a script drive the interface and inspect it. Handlers take the split
 * arguments, act through the game's own managers and engine services, and answer with JSON or a
 * ConsoleError. FindControl resolves the paths for both tapping and locating a control. The window
 * and settings operations answer with the resulting state, so a caller sees the effect without a
 * second command. RegisterWindowConsole binds the handlers to their names and must run before the
 * console can offer them.
 */
#include "game/ui/WindowConsole.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/DevConsole.h"
#include "engine/core/Text.h"
#include "game/frame/ToolMgr.h"
#include "engine/scene/Scene.h"
#include "engine/services/AdService.h"
#include "engine/services/Analytics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/progression/settings/LanguageMgr.h"
#include "game/progression/settings/SettingsMgr.h"
#include "game/progression/settings/SoundMgr.h"
#include "game/services/AdManager.h"
#include "game/services/NoAdsMgr.h"
#include "game/ui/BaseWindow.h"
#include "game/ui/WindowMgr.h"

namespace {

using engine::ConsoleArgs;
using nlohmann::json;

// The control a console path names: a window's class name and a path inside it, or a path from the scene
// root. Null when there is none.
engine::GameObject* FindControl(const std::string& path) {
    // Without a slash, find gives npos and substr(0, npos) is the whole path, but the window
    // branch below also asks for a slash: "MainWindow/Root/Top" is looked up inside that window,
    // "MainWindow" alone from the scene root.
    const auto slash = path.find('/');
    // Reads allList directly instead of calling GetWindow, so naming a window that was never
    // created does not load it. A null entry, left by a failed load, falls through to the scene
    // search.
    auto& windows = WindowMgr::Instance().allList;
    auto it = windows.find(path.substr(0, slash));
    // Once a window matches, its answer is final: a wrong path inside it gives null and the scene
    // is not searched.
    if (it != windows.end() && it->second != nullptr && slash != std::string::npos)
        return it->second->gameObject().Find(path.substr(slash + 1));
    return engine::Scene::Instance().Find(path);
}

json Tap(const ConsoleArgs& args) {
    if (args.empty()) return engine::ConsoleError("usage: tap PATH (WindowName/Root/... or a path from the scene root)");
    // Some scene names hold a space ("Unlock/Reward Pack"): the path is the rest of the line.
    std::string path = args[0];
    // The arguments arrive split at spaces, so {"Unlock/Reward", "Pack"} becomes "Unlock/Reward
    // Pack" again.
    for (size_t i = 1; i < args.size(); ++i) path += " " + args[i];
    engine::GameObject* target = FindControl(path);
    if (target == nullptr) return engine::ConsoleError("no control at " + path);
    // A control that exists can still refuse the tap; the reason in r.error then goes back to the
    // caller in place of the success answer.
    const engine::ui::TapResult r = engine::ui::Tap(*target);
    if (!r.ok) return engine::ConsoleError(r.error);
    return json{{"tapped", path}};
}

// Where a control stands on the screen, so that a script can put a finger on it.
json Where(const ConsoleArgs& args) {
    if (args.size() != 1) return engine::ConsoleError("usage: where PATH");
    engine::GameObject* target = FindControl(args[0]);
    if (target == nullptr) return engine::ConsoleError("no control at " + args[0]);
    auto* rt = target->GetComponent<engine::ui::RectTransform>();
    // A control without a RectTransform and one whose ScreenRect is empty both end up as nullopt
    // and share the error below.
    std::optional<engine::RectF> box = rt != nullptr ? rt->ScreenRect() : std::nullopt;
    if (!box) return engine::ConsoleError("'" + args[0] + "' is not on the screen");
    const glm::vec2 c = box->Center();
    return json{{"path", args[0]}, {"active", target->ActiveInHierarchy()}, {"center", {c.x, c.y}},
                {"rect", {box->x, box->y, box->w, box->h}}};
}

json Ad(const ConsoleArgs& args) {
    using engine::AdOutcome;
    if (args.size() != 1) return engine::ConsoleError("usage: ad complete|fail|nofill");
    AdOutcome outcome;
    if (args[0] == "complete")
        outcome = AdOutcome::Complete;
    else if (args[0] == "fail")
        outcome = AdOutcome::FailDisplay;
    else if (args[0] == "nofill")
        outcome = AdOutcome::NoFill;
    else
        return engine::ConsoleError("usage: ad complete|fail|nofill");
    // Sets the outcome for the rewarded format only and starts no video. An unknown word has
    // already returned above, so outcome holds a value here.
    engine::AdService::Get().SetNextOutcome(engine::AdFormat::Rewarded, outcome);
    return json{{"next", args[0]}};
}

json Events(const ConsoleArgs& args) {
    size_t n = 10;
    if (!args.empty()) n = static_cast<size_t>(std::stoul(args[0]));
    return json{{"events", engine::Analytics::Get().Recent(n)}};
}

json OpenWindows() { return json(WindowMgr::Instance().openList); }

json SettingsState() {
    const SettingsMgr& s = SettingsMgr::Instance();
    return json{{"sound", s.OpenSound()},
                {"music", s.OpenMusic()},
                {"vibrate", s.OpenVibrate()},
                {"language", LanguageMgr::Instance().CurLang()},
                {"languageName", LanguageMgr::Instance().GetLangDes()},
                {"notation", s.Notation() == ToolMgr::Notation::Scientific ? "scientific" : "units"},
                {"batterySaver", s.BatterySaver()},
                {"frameCap", s.FrameCap()},
                {"soundVolume", SoundMgr::Instance().SoundVolume()},
                {"musicVolume", SoundMgr::Instance().MusicVolume()}};
}

// The settings window's notation, battery saver and frame-rate buttons, by value.
json SettingsOp(const ConsoleArgs& args) {
    constexpr const char* usage = "usage: settings.numbers units|scientific, settings.battery on|off, settings.fps 30|60";
    if (args.size() != 2) return engine::ConsoleError(usage);
    SettingsMgr& s = SettingsMgr::Instance();
    const std::string& what = args[0];
    const std::string& value = args[1];
    // Name and value are tested together, so "numbers" with any other word falls through to the
    // usage error and changes nothing.
    if (what == "numbers" && (value == "units" || value == "scientific"))
        s.SetNotation(value == "units" ? ToolMgr::Notation::Units : ToolMgr::Notation::Scientific);
    else if (what == "battery" && (value == "on" || value == "off"))
        s.SetBatterySaver(value == "on");
    else if (what == "fps") {
        // The frame rate has an error of its own. Text that is not an integer leaves fps empty,
        // and the short-circuit then skips SetFrameCap; a number that SetFrameCap refuses gives
        // the same message.
        auto fps = engine::ParseInt32(value);
        if (!fps || !s.SetFrameCap(*fps)) return engine::ConsoleError("the frame rate is 30 or 60");
    } else
        return engine::ConsoleError(usage);
    // The whole settings section is returned, the same one that the "settings" state shows, so
    // side effects on other settings are visible too.
    return SettingsState();
}

// Opens or closes a window by its class name as the game's own calls do, for reviews that look at every
// window (tools/gallery); a window opened this way shows whatever it holds.
json WindowOp(const ConsoleArgs& args, bool open) {
    if (args.size() != 1) return engine::ConsoleError(open ? "usage: window.open NAME" : "usage: window.close NAME");
    // GetWindow creates a window that is not there yet, so this line both checks the name and
    // loads the resource, even for window.close. Closing a window that is not open then changes
    // nothing and still answers with the list.
    if (WindowMgr::Instance().GetWindow(args[0]) == nullptr) return engine::ConsoleError("no window " + args[0]);
    if (open)
        WindowMgr::Instance().OpenWindow(args[0]);
    else
        WindowMgr::Instance().CloseWindow(args[0]);
    return json{{"windows", OpenWindows()}};
}

json AdsState() {
    AdManager& a = AdManager::Instance();
    NoAdsMgr& caps = NoAdsMgr::Instance();
    // Made an object explicitly, because a default json is null: with an empty limit table the
    // answer holds {} and not null.
    json daily = json::object();
    // One entry for each reward type that has a limit, keyed by the enum member's name and pairing
    // the count so far with that limit.
    for (const auto& [type, limit] : caps.limitRewardADDic)
        daily[EnumName(type)] = {{"count", caps.GetRewardPlusCount(type)}, {"limit", limit}};
    const engine::AdService& service = engine::AdService::Get();
    return json{{"rewardReady", a.IsRewardADReady()},
                {"interReady", a.IsInterstitialADReady()},
                {"interTimeReady", a.IsInterstitialCanShow()},
                {"curInterTime", a.curInterTime},
                {"interIntervalTime", a.interIntervalTime},
                {"cutdownOpenTime", a.cutdownOpenTime},
                {"playing", a.IsPlayingAD},
                {"cardSecondsLeft", service.SecondsLeft()},
                {"rewardCount", a.RewardAdCount()},
                {"interstitialCount", a.InterstitialAdCount()},
                {"daily", daily}};
}

} // namespace

void RegisterWindowConsole() {
    auto& console = engine::DevConsole::Get();
    console.Register("tap", "tap PATH: press and release on the control at PATH (WindowName/Root/BG/btnClose)", Tap);
    console.Register("where", "where PATH: the screen rectangle and centre of the control at PATH", Where);
    console.Register("windows", "windows: the open windows, in the order they were opened",
                     [](const ConsoleArgs&) { return json{{"windows", OpenWindows()}}; });
    console.Register("ad", "ad complete|fail|nofill: how the next rewarded video ends", Ad);
    console.Register("events", "events [N]: the last N analytics events (default 10)", Events);
    console.RegisterState("windows", OpenWindows);
    console.RegisterState("settings", SettingsState);
    console.RegisterOp("window.open", "NAME: open a window by its class name",
                       [](const ConsoleArgs& args) { return WindowOp(args, true); });
    console.RegisterOp("window.close", "NAME: close a window by its class name",
                       [](const ConsoleArgs& args) { return WindowOp(args, false); });
    // The loop variable points at a string literal, which outlives the loop, so each lambda can
    // keep the pointer by value.
    for (const char* what : {"numbers", "battery", "fps"})
        console.RegisterOp(std::string("settings.") + what, "the settings window's " + std::string(what) + " button",
                           [what](const ConsoleArgs& args) {
                               // Puts the setting's name in front, so that "settings.fps 30"
                               // reaches SettingsOp as {"fps", "30"}. With no value the list has
                               // one element, and the size check there answers with the usage.
                               ConsoleArgs all{what};
                               all.insert(all.end(), args.begin(), args.end());
                               return SettingsOp(all);
                           });
    console.RegisterState("ads", AdsState);
}
