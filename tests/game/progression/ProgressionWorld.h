// A fresh game world for the boost and offline tests: the economy of EconomyWorld with boosts and the time
// away started as the game starts them, and launches and absences played through the managers.
#pragma once

#include "game/frame/Send.h"
#include "game/progression/boosts/BoostMgr.h"
#include "game/progression/offline/OfflineMgr.h"
#include "tests/game/economy/EconomyWorld.h"

class ProgressionWorld : public EconomyWorld {
  protected:
    void SetUp() override {
        EconomyWorld::SetUp();
        StartProgression();
    }

    void StartProgression() {
        BoostMgr::Instance().Init();
        OfflineMgr::Instance().Init();
    }
    /// The game loses focus: the offline clock starts and everything is saved.
    void Pause() {
        OfflineMgr::Instance().OnPause(true);
        Send::SendMsg(SendType::SaveGame);
    }
    void Resume() { OfflineMgr::Instance().OnPause(false); }
    /// Quit, `seconds` away, and a new launch on the same store, up to the moment play begins.
    void Relaunch(double seconds) {
        Pause();
        Away(seconds);
        StartProgression();
        Restart();
    }

    BoostMgr& boosts = BoostMgr::Instance();
    OfflineMgr& offline = OfflineMgr::Instance();
    std::int64_t Now() const { return clock->UtcNowMs() / 1000; }
};
