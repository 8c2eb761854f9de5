/*
 * Turns two bus messages into "UploadMsgEvent" design events, with the numbers folded into one
 * colon-joined name by the event sender. Clear has to undo the same message and handler pairs that
 * Init registers, so the two lists change together.
 */
#include "game/services/MesUploadMgr.h"

#include "game/frame/Send.h"
#include "game/progression/levelgroups/LVInfo.h"
#include "game/services/MyEventManager.h"

void MesUploadMgr::Init() {
    Send::RegisterMsg(SendType::LVInfoUp, this, &MesUploadMgr::OnLVInfoUp);
    Send::RegisterMsg(SendType::IllustrationUnlock, this, &MesUploadMgr::OnIllustrationUnlock);
}

void MesUploadMgr::Clear() {
    Send::UnregisterMsg(SendType::LVInfoUp, this, &MesUploadMgr::OnLVInfoUp);
    Send::UnregisterMsg(SendType::IllustrationUnlock, this, &MesUploadMgr::OnIllustrationUnlock);
}

void MesUploadMgr::UploadTowBoatUnlock(int level, int worldIndex) {
    // Level 3 at world index 2 gives 3 + 2 * 5 = 13, sent as "UploadMsgEvent:TowBoatUnlock:13".
    MyEventManager::TrackCustomEvent("UploadMsgEvent", {"TowBoatUnlock", level + worldIndex * 5});
}

void MesUploadMgr::OnLVInfoUp(const SendArgs& args) {
    const LVInfo* info = MsgArg<LVInfo*>(args, 1);
    if (info->refLv->ProfitType == LVProfitType::TowBoad_Num)
        UploadTowBoatUnlock(info->Lv(), info->WorldIndex);
}

void MesUploadMgr::OnIllustrationUnlock(const SendArgs& args) {
    const int w = MsgArg<int>(args, 0);
    const int b = MsgArg<int>(args, 1);
    // With w = 5 and b = 10, (5 - 1) % 3 is 1, so 8 comes off and the values sent are 5 and 2.
    MyEventManager::TrackCustomEvent("UploadMsgEvent", {"IllustrationUnlock", w, b - ((w - 1) % 3) * 8});
}
