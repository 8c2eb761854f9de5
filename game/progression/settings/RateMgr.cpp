#include "game/progression/settings/RateMgr.h"

#include "engine/services/StoreReview.h"
#include "game/frame/Send.h"
#include "game/ui/WindowMgr.h"

void RateMgr::Init() { Send::RegisterMsg(SendType::ShowRate, this, &RateMgr::OnShowRate); }

void RateMgr::OnShowRate(const SendArgs& args) { ShowRateWindow(MsgArg<int>(args, 0), MsgArg<int>(args, 1)); }

void RateMgr::ShowRateWindow(int floorID, int lv) {
    auto it = floorLvDic.find(floorID);
    if (it != floorLvDic.end() && it->second == lv) WindowMgr::Instance().OpenWindow("RateWindow");
}

void RateMgr::ShowRate() { engine::StoreReview::Get().Request(); }
