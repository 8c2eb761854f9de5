/*
 * Joins the window classes to the services that need them at start; each callback looks its window
 * up when it runs, so no window pointer is held between calls.
 */
#include "game/ui/GameWindows.h"

#include "game/services/AdManager.h"
#include "game/services/MyAdManager.h"
#include "game/ui/AdCardWindow.h"
#include "game/ui/FlyRewardConsole.h"
#include "game/ui/OrbMsgTipWindow.h"
#include "game/ui/UIComponents.h"
#include "game/ui/WindowConsole.h"
#include "game/ui/WindowMgr.h"

void ConnectGameWindows() {
    RegisterGameUIComponents();
    WindowMgr::ConnectGameState();
    // When Instance gives null, the tip is dropped.
    MyAdManager::SetTipHandler([](const std::string& key) {
        if (OrbMsgTipWindow* tip = OrbMsgTipWindow::Instance()) tip->ShowTip(key);
    });
    AdsHandler& ads = AdManager::Instance().Handler();
    ads.onCardShown = [](engine::AdFormat) { WindowMgr::Instance().OpenWindow<AdCardWindow>(); };
    ads.onCardHidden = [] { WindowMgr::Instance().CloseWindow<AdCardWindow>(); };
    RegisterWindowConsole();
    RegisterFlyRewardConsole();
}
