/*
 * Lets the developer console read the reward wheel and spin it. SpinState gathers the prizes, the
 * video counts and the window's state without opening anything. Spin opens the window if needed
 * and then either starts the wheel directly or, with "ad", goes through the button's own handler
 * and its video. Refusals come back as console errors.
 */
#include "game/progression/wheel/SpinConsole.h"

#include <nlohmann/json.hpp>

#include "engine/core/DevConsole.h"
#include "game/frame/RefDataTypes.h"
#include "game/frame/RefSpin.h"
#include "game/progression/wheel/SpinMgr.h"
#include "game/progression/wheel/SpinWindow.h"
#include "game/services/NoAdsMgr.h"
#include "game/ui/WindowMgr.h"

namespace {

using nlohmann::json;

/// The window only when it has been made: reading the state must not create it.
SpinWindow* MadeWindow() {
    const auto& windows = WindowMgr::Instance().allList;
    auto it = windows.find(WindowClassName<SpinWindow>());
    // The cast yields null if the entry under this name is of another class, so callers have one
    // case to check for.
    return it == windows.end() ? nullptr : dynamic_cast<SpinWindow*>(it->second);
}

json SpinState() {
    json prizes = json::array();
    // Before the manager exists, the prizes are an empty list and the total is 0. The probability
    // listed is the raw one from the row, while totalProbability sums limited weights: a row with
    // -5 is listed as -5 but adds 0.
    if (SpinMgr::HasInstance()) {
        for (const SpinInfo& info : SpinMgr::Instance().infoList)
            prizes.push_back({{"index", info.refSpin->Index},
                              {"rewardType", std::string(EnumName(info.refSpin->RewardType))},
                              {"value", info.refSpin->Value},
                              {"probability", info.refSpin->Probability},
                              {"rewardValue", info.GetRewardValue()}});
    }
    const NoAdsMgr& caps = NoAdsMgr::Instance();
    const SpinWindow* window = MadeWindow();
    const bool hasWheel = window != nullptr && window->spinParent != nullptr;
    return json{{"prizes", prizes},
                {"totalProbability", SpinMgr::HasInstance() ? SpinMgr::Instance().totalProbability : 0},
                {"videosToday", caps.GetRewardPlusCount(AdType::Spin)},
                {"videoLimit", caps.GetMaxLimitCount(AdType::Spin)},
                {"window",
                 {{"open", window != nullptr && window->hasOpen},
                  {"spinning", window != nullptr && window->IsSpinning()},
                  {"lastIndex", window != nullptr ? window->lastIndex : 0},
                  {"rotation", hasWheel ? window->spinParent->transform().LocalEulerAngles().z : 0.0f}}}};
}

json Spin(const engine::ConsoleArgs& args) {
    const std::string how = args.empty() ? "" : args[0];
    if (how != "" && how != "ad") return engine::ConsoleError("usage: spin [ad]");
    // Asked before the window is touched, so a wheel with nothing to draw is refused without
    // opening it.
    if (SpinMgr::Instance().totalProbability <= 0) return engine::ConsoleError("the wheel has no prizes");
    SpinWindow* window = MadeWindow();
    if (window == nullptr || !window->hasOpen) {
        WindowMgr::Instance().OpenWindow<SpinWindow>();
        // Looked up again, since the pointer from before the opening may be null.
        window = MadeWindow();
    }
    if (window == nullptr || !window->hasOpen) return engine::ConsoleError("the wheel window cannot open");
    if (window->IsSpinning()) return engine::ConsoleError("the wheel is spinning");
    if (how == "ad") {
        if (NoAdsMgr::Instance().IsMaxRewardPlusCount(AdType::Spin)) {
            window->OnSpinClick(); // the tip the button shows
            return engine::ConsoleError("no spin videos left today");
        }
        // The spin is the video's reward: it starts only once the video has been watched.
        window->OnSpinClick();
        return json{{"video", "requested"}};
    }
    // StartSpin draws the prize and sets lastIndex before it returns, so the reply can name the
    // prize while the wheel is still turning. A coin amount is worked out again when it is paid: a
    // Value of 60 reads 600 at an income of 10 a second, but pays 720 if income has reached 12 by
    // the stop.
    window->StartSpin();
    const SpinInfo* info = SpinMgr::Instance().GetSpinInfo(window->lastIndex);
    return json{{"index", window->lastIndex},
                {"rewardType", info != nullptr ? std::string(EnumName(info->refSpin->RewardType)) : ""},
                {"rewardValue", info != nullptr ? info->GetRewardValue() : 0.0},
                {"seconds", SpinWindow::kSpinSeconds}};
}

} // namespace

// SpinMgr::InitDic calls this each time it builds its list, so registering has to stand
// repetition.
void RegisterSpinConsole() {
    auto& console = engine::DevConsole::Get();
    console.RegisterOp("spin",
                       "[ad]: spin the reward wheel (opening its window); with ad, only after a watched video "
                       "within today's limit",
                       Spin);
    console.RegisterState("spin", SpinState);
}
