#include "game/progression/worldreset/GameClearWindow.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/frame/Send.h"
#include "game/progression/worldreset/ResetWorldMgr.h"
#include "game/scene/Util.h"

void GameClearWindow::InitCtrl() {
    engine::GameObject* root = &gameObject();
    btnYes = Util::GetChildControl<engine::ui::Button>(root, "Root/BG/btnYes");
    txtWorld = Util::GetChildControl<engine::ui::Label>(root, "Root/BG/txtWorld");
}

void GameClearWindow::OnPreOpen() {
    RefreshWorld();
}

void GameClearWindow::RefreshWorld() {
    // The world the player goes on to: the first run is world 1, each reset adds one. The window opens as
    // the reset starts, before the level grows, and follows it.
    Util::SetTextFormat(txtWorld, WorldDes,
                        {std::to_string(ResetWorldMgr::Instance().ResetWorldLevel() + 1)});
}

void GameClearWindow::InitMsg() {
    Listen(btnYes, [this] { OnYesClick(); });
    Send::RegisterMsg(SendType::ResetWorldLevelChange, this, &GameClearWindow::RefreshWorld);
}

void GameClearWindow::ClearMsg() {
    ClearButtons();
    Send::UnregisterMsg(SendType::ResetWorldLevelChange, this, &GameClearWindow::RefreshWorld);
}
void GameClearWindow::OnYesClick() {
    ResetWorldMgr::Instance().GoNewWorld();
}
