/*
 * Gives the developer console a snapshot of both tip groups and a command that puts a tip on
 * screen at once. The command makes sure that no window holds the screen, that the group has room
 * and that a matching tip exists, and then hands the tip to Publish, which counts it and sends
 * ShowTip.
 */
#include "game/progression/tips/TipConsole.h"

#include <any>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/DevConsole.h"
#include "engine/core/Text.h"
#include "game/frame/RefTipGift.h"
#include "game/frame/RefTipGuide.h"
#include "game/frame/Send.h"
#include "game/progression/tips/TipGiftInfo.h"
#include "game/progression/tips/TipGuideInfo.h"
#include "game/progression/tips/TipMgr.h"
#include "game/ui/WindowMgr.h"

namespace {

using nlohmann::json;

// The three "In" values are what is left of each countdown: a giftTime of 130 with 100 seconds
// elapsed gives 30. They can drop below zero while a due tip waits for a free screen. For a hint,
// canUse is the stored flag and hasTarget is worked out now, so one can be true without the other.
json TipsState() {
    const TipMgr& mgr = TipMgr::Instance();
    const TipGift& gift = mgr.tipGift;
    const TipGuide& guide = mgr.tipGuide;
    json hints = json::array();
    for (const auto& info : guide.infoList) {
        const auto* hint = static_cast<const TipGuideInfo*>(info.get());
        hints.push_back({{"index", hint->Index()},
                         {"type", std::string(EnumName(hint->refTipGuide->TipGuideType))},
                         {"canUse", hint->canUse},
                         {"wait", hint->curTime},
                         {"showCount", hint->ShowCount()},
                         {"isShow", hint->IsShow()},
                         {"hasTarget", hint->CheckCanUse()}});
    }
    const auto* last = guide.lastGuideInfo;
    return json{{"gift",
                 {{"onScreen", gift.curShowCount},
                  {"giftIn", gift.giftTime - gift.curTime},
                  {"treasureIn", gift.goldTime - gift.curGoldTime},
                  {"giftTime", gift.giftTime},
                  {"goldTime", gift.goldTime},
                  {"firstGift", gift.firstGift}}},
                {"guide",
                 {{"onScreen", guide.curShowCount},
                  {"hintIn", TipGuide::randomTime - guide.curRandomTime},
                  {"last", last != nullptr ? last->Index() : 0},
                  {"hints", hints}}}};
}

// Takes the slot before sending, as the groups do themselves. A guide also loses canUse, otherwise
// the group could draw the same hint again while it is on screen. The group's lastGuideInfo stays
// as it was, so a hint published here is not excluded from the next draw.
json Publish(TipGroup& group, TipInfo* tip) {
    group.ChangeShowCount(1);
    if (tip->tipType == TipType::Guide) tip->canUse = false;
    Send::SendMsg(SendType::ShowTip, {std::any(tip)});
    return json{{"onScreen", group.curShowCount}};
}

json Show(const engine::ConsoleArgs& args) {
    const std::string usage = "usage: tip.show gift|treasure|hint [INDEX]";
    if (args.empty() || args.size() > 2) return engine::ConsoleError(usage);
    if (WindowMgr::Instance().ScreenHeld()) return engine::ConsoleError("a window holds the screen");
    TipMgr& mgr = TipMgr::Instance();
    const std::string& kind = args[0];
    if (kind == "gift" || kind == "treasure") {
        if (args.size() != 1) return engine::ConsoleError(usage);
        // ChangeShowCount has no upper limit of its own, so this test is what keeps the command
        // within the group's maximum.
        if (mgr.tipGift.curShowCount >= mgr.tipGift.maxShowCount)
            return engine::ConsoleError("two gifts are on screen");
        TipGiftInfo* tip =
            mgr.tipGift.GetGiftTip(kind == "gift" ? TipGiftType::Cash : TipGiftType::GoldProduct);
        if (tip == nullptr) return engine::ConsoleError("the gift table has no such gift");
        return Publish(mgr.tipGift, tip);
    }
    if (kind != "hint") return engine::ConsoleError(usage);
    // Zero means that no index was given, which is why a typed index has to be positive.
    int index = 0;
    if (args.size() == 2) {
        const auto parsed = engine::ParseInt32(args[1]);
        if (!parsed || *parsed <= 0) return engine::ConsoleError(usage);
        index = *parsed;
    }
    if (mgr.tipGuide.curShowCount >= mgr.tipGuide.maxShowCount)
        return engine::ConsoleError("two hints are on screen");
    for (const auto& info : mgr.tipGuide.infoList) {
        auto* hint = static_cast<TipGuideInfo*>(info.get());
        // A given index picks that row even if its wait is not over or it has nothing to point at.
        // Without an index the first ready hint in table order is taken, with no random draw.
        if (index != 0 && hint->Index() != index) continue;
        if (index == 0 && !(hint->canUse && hint->CheckCanUse() && hint->IsShow())) continue;
        // Only a given index can get here with a hint that may not show, since the search without
        // one has already skipped those. The message can therefore print the index as typed.
        if (!hint->IsShow())
            return engine::ConsoleError("hint " + std::to_string(index) +
                                        " was opened: it waits for the others");
        json answer = Publish(mgr.tipGuide, hint);
        answer["index"] = hint->Index();
        return answer;
    }
    return engine::ConsoleError(index != 0 ? "no hint " + std::to_string(index) : "no hint is ready");
}

} // namespace

void RegisterTipConsole() {
    auto& console = engine::DevConsole::Get();
    console.RegisterOp(
        "tip.show",
        "gift|treasure|hint [INDEX]: put a coin gift, a golden-ship treasure or a hint (a ready one, or "
        "the row INDEX) in the HUD's tip column now",
        Show);
    console.RegisterState("tips", TipsState);
}
