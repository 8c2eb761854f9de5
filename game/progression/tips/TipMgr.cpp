#include "game/progression/tips/TipMgr.h"

#include "engine/core/FrameTime.h"
#include "game/progression/tips/TipConsole.h"
#include "game/ui/WindowMgr.h"
#include "game/ui/guide/GuideChainMgr.h"

void TipMgr::Init() {
    tipGift.Clear();
    tipGuide.Clear();
    // A new launch: nothing on screen, the gift countdowns from the start.
    tipGift.curShowCount = 0;
    tipGift.curTime = 0.0f;
    tipGift.curGoldTime = 0.0f;
    tipGift.firstGift = true;
    tipGuide.curShowCount = 0;
    tipGuide.curRandomTime = 0.0f;
    tipGift.Init();
    tipGuide.Init();
    RegisterTipConsole();
}

void TipMgr::Update() {
    Update(engine::GetFrameTime().deltaTime());
}

void TipMgr::Update(float dt) {
    // Offers that fall due while a dialog holds the screen, or while the tutorial's hand guides, wait.
    const bool free = !WindowMgr::Instance().ScreenHeld() && !GuideChainMgr::Instance().IsGuiding();
    tipGift.screenFree = free;
    tipGuide.screenFree = free;
    tipGift.m_Update(dt);
    tipGuide.m_Update(dt);
}

void TipMgr::Reset() {
    tipGift.reset();
    tipGuide.reset();
}
