/*
 * Shows a facility's levels and steers the camera while it does so. Open stores the current zoom,
 * opens the window, fills the rows and sets the focus. OnUpdate then keeps asking the camera to
 * stay on that focus, until OnPreClose ends this and sends the camera back to the stored zoom. The
 * camera is moved by messages alone; only its zoom is read directly.
 */
#include "game/progression/levelgroups/PlusUpgradeWindow.h"

#include <any>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/frame/Send.h"
#include "game/scene/CameraDragCTR.h"
#include "game/scene/Util.h"
#include "game/ui/WindowMgr.h"

void PlusUpgradeWindow::InitCtrl() {
    engine::GameObject* root = &gameObject();
    btnClose = Util::GetChildControl<engine::ui::Button>(root, "Root/bg/btnClose");
    title = Util::GetChildControl<engine::ui::Label>(root, "Root/bg/TitleText");
    CurActive = std::make_unique<PlusUpgreadePanal>(Util::GetChild(root, "Root/bg/bg/Box_Upgrade/list"));
}

void PlusUpgradeWindow::InitMsg() {
    Listen(btnClose, [this] { CloseWindow(); });
    Send::RegisterMsg(SendType::GoldChange, this, &PlusUpgradeWindow::RefreshAll);
    Send::RegisterMsg(SendType::DiamondChange, this, &PlusUpgradeWindow::RefreshAll);
}

// Has to undo each registration of InitMsg, since coin and diamond messages would otherwise still
// reach this window.
void PlusUpgradeWindow::ClearMsg() {
    ClearButtons();
    Send::UnregisterMsg(SendType::GoldChange, this, &PlusUpgradeWindow::RefreshAll);
    Send::UnregisterMsg(SendType::DiamondChange, this, &PlusUpgradeWindow::RefreshAll);
}

void PlusUpgradeWindow::Open(LVInfoGroup* group, engine::GameObject* focus, engine::Vec2 focusAtPos,
                             float fixFov, const std::string& titleName) {
    lVInfoGroup = group;
    // Read before the focus messages start to change the zoom; 0 stands in when there is no camera
    // controller.
    OpenCameraSize = CameraDragCTR::HasInstance() ? CameraDragCTR::Instance().CurSize() : 0.0f;
    WindowMgr::Instance().OpenWindow<PlusUpgradeWindow>();
    if (CurActive) CurActive->Show(group);
    FocusGoal = focus;
    PreCloseFocusGoal = focus;
    FocuseAtPos = focusAtPos;
    FixFOX = fixFov;
    Util::SetText(title, titleName);
}

void PlusUpgradeWindow::RefreshAll() {
    if (CurActive) CurActive->RefreshAll();
}

void PlusUpgradeWindow::OnUpdate(float, float) {
    if (FocusGoal == nullptr) return;
    Send::SendMsg(SendType::CameraFocus_Continue,
                  {std::any(FocusGoal->transform().Position()), std::any(FocuseAtPos), std::any(FixFOX)});
}

void PlusUpgradeWindow::OnPreClose() {
    // OnUpdate stops on this null, so it cannot pull the camera back after the closing focus
    // below; PreCloseFocusGoal still holds the target for that message.
    FocusGoal = nullptr;
    // A pending free offer must not pop up in a window that is closing.
    if (CurActive) CurActive->CancelVideoChecks();
    if (PreCloseFocusGoal != nullptr)
        Send::SendMsg(SendType::CameraFocus, {std::any(PreCloseFocusGoal->transform().Position()),
                                              std::any(FocuseAtPos), std::any(OpenCameraSize)});
}

void PlusUpgradeWindow::OnClose() {
    BaseWindowWrapper<PlusUpgradeWindow>::OnClose();
    Send::SendMsg(SendType::CloseWindow, {std::any(std::string("PlusUpgradeWindow"))});
}
