/*
 * Asks whether the player wants to rate the game: yes requests the store's prompt through RateMgr
 * and closes the window, no just closes it.
 */
#include "game/progression/settings/RateWindow.h"

#include "engine/ui/Button.h"
#include "game/progression/settings/RateMgr.h"
#include "game/scene/Util.h"

void RateWindow::InitCtrl() {
    btnYes = Util::GetChildControl<engine::ui::Button>(&gameObject(), "Root/BG/btnYes");
    btnNo = Util::GetChildControl<engine::ui::Button>(&gameObject(), "Root/BG/btnNo");
}

void RateWindow::InitMsg() {
    Listen(btnYes, [this] {
        RateMgr::Instance().ShowRate();
        CloseWindow();
    });
    Listen(btnNo, [this] { CloseWindow(); });
}

void RateWindow::ClearMsg() { ClearButtons(); }
