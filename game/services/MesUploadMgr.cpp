#include "game/services/MesUploadMgr.h"

#include "game/frame/Send.h"
#include "game/services/MyEventManager.h"

void MesUploadMgr::Init() {
    // The tow-boat upload hears LVInfoUp once the level groups exist; they call UploadTowBoatUnlock.
    Send::RegisterMsg(SendType::IllustrationUnlock, this, &MesUploadMgr::OnIllustrationUnlock);
}

void MesUploadMgr::Clear() { Send::UnregisterMsg(SendType::IllustrationUnlock, this, &MesUploadMgr::OnIllustrationUnlock); }

void MesUploadMgr::UploadTowBoatUnlock(int level, int worldIndex) {
    MyEventManager::TrackCustomEvent("UploadMsgEvent", {"TowBoatUnlock", level + worldIndex * 5});
}

void MesUploadMgr::OnIllustrationUnlock(const SendArgs& args) {
    const int w = MsgArg<int>(args, 0);
    const int b = MsgArg<int>(args, 1);
    MyEventManager::TrackCustomEvent("UploadMsgEvent", {"IllustrationUnlock", w, b - ((w - 1) % 3) * 8});
}
