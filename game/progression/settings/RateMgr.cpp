/*
 * Opens the rating window when a ShowRate message carries a floor and level listed in floorLvDic.
 * The store's prompt is a separate step, requested through ShowRate.
 */
#include "game/progression/settings/RateMgr.h"

#include "engine/core/Log.h"
#include "engine/services/StoreReview.h"
#include "game/frame/Send.h"
#include "game/ui/WindowMgr.h"
#include "game/ui/guide/GuideChainMgr.h"

void RateMgr::Init() { Send::RegisterMsg(SendType::ShowRate, this, &RateMgr::OnShowRate); }

void RateMgr::OnShowRate(const SendArgs& args) { ShowRateWindow(MsgArg<int>(args, 0), MsgArg<int>(args, 1)); }

void RateMgr::ShowRateWindow(int floorID, int lv) {
    auto it = floorLvDic.find(floorID);
    // The level must match exactly: a message with 16 does not ask, even if 15 was never reported.
    if (it == floorLvDic.end() || it->second != lv) return;
    // The rating prompt never covers the tutorial's hand.
    if (GuideChainMgr::Instance().IsGuiding()) {
        engine::LogInfo("Rate prompt skipped: the tutorial is guiding");
        return;
    }
    WindowMgr::Instance().OpenWindow("RateWindow");
}

void RateMgr::ShowRate() { engine::StoreReview::Get().Request(); }
