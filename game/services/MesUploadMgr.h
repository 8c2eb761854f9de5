// The analytics upload of a few progress moments heard on the message bus.
#pragma once

#include "game/frame/BroadcastCallBack.h"
#include "game/frame/Singleton.h"

/// Reports the tow boats bought and the collection boats unlocked as "UploadMsgEvent" design events.
class MesUploadMgr : public Singleton<MesUploadMgr> {
  public:
    void Init();
    void Clear();

    /// A tow-boat count level was bought: the level counted over all worlds (level + world index × 5).
    static void UploadTowBoatUnlock(int level, int worldIndex);

  private:
    void OnLVInfoUp(const SendArgs& args);
    void OnIllustrationUnlock(const SendArgs& args);
};
