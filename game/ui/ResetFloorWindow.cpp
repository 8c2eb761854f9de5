/*
 * Offers a prestige upgrade of one floor in exchange for a rewarded video. SetData stores the
 * floor and Refresh fills the labels and icon from its prestige level. OnResetClick starts the
 * video, whose reward callback SuccessAD upgrades the floor and closes the window. These steps
 * share floorInfo, which the window does not own; while it is null, Refresh and OnResetClick do
 * nothing.
 */
#include "game/ui/ResetFloorWindow.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/economy/FloorInfo.h"
#include "game/scene/Util.h"
#include "game/services/MyAdManager.h"

void ResetFloorWindow::InitCtrl() {
    engine::GameObject* root = &gameObject();
    txtCurStage = Util::GetChildControl<engine::ui::Label>(root, "Root/BG/txtCurStage");
    txtNextStage = Util::GetChildControl<engine::ui::Label>(root, "Root/BG/BG/txtNextStage");
    txtProfit = Util::GetChildControl<engine::ui::Label>(root, "Root/BG/BG/txtProfit");
    imgIcon = Util::GetChildControl<engine::ui::Image>(root, "Root/BG/BG/imgIcon");
    btnClose = Util::GetChildControl<engine::ui::Button>(root, "Root/BG/btnClose");
    btnReset = Util::GetChildControl<engine::ui::Button>(root, "Root/BG/Buttons/btnAD");
}

void ResetFloorWindow::InitMsg() {
    Listen(btnClose, [this] { OnCloseClick(); });
    Listen(btnReset, [this] { OnResetClick(); });
}

void ResetFloorWindow::ClearMsg() { ClearButtons(); }

void ResetFloorWindow::SetData(FloorInfo* _info) {
    floorInfo = _info;
    Refresh();
}

void ResetFloorWindow::Refresh() {
    if (floorInfo == nullptr) return;
    // At prestige level 2 the icon is "ranking3", the current label reads "Stage 2 - MAX" and the
    // next one "Stage 3".
    const int p = floorInfo->PrestigeLv();
    Util::SetSprite(imgIcon, "ranking" + std::to_string(p + 1), "UI", false);
    Util::SetTextFormat(txtCurStage, "Stage {0} - {1}", {std::to_string(p), "MAX"});
    Util::SetTextFormat(txtNextStage, "Stage {0}", {std::to_string(p + 1)});
    // The factor is fixed text and is not read from the floor, so a changed gain would not show
    // here by itself.
    Util::SetTextFormat(txtProfit, "Profit x {0}", {"4"});
}

void ResetFloorWindow::OnCloseClick() { CloseWindow(); }

void ResetFloorWindow::OnResetClick() {
    if (floorInfo == nullptr) return;
    // The floor is looked up again when the reward arrives: the window may have been given another floor
    // while the video played.
    MyAdManager::Instance().ShowRewardAD(AdType::Prestige, [this] { SuccessAD(); });
}

void ResetFloorWindow::SuccessAD() {
    if (floorInfo != nullptr) floorInfo->PrestigeUpgrade();
    CloseWindow();
}
