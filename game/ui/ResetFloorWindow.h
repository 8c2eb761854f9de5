// The floor reset offer: watch a video to take a floor back to level 1 for a fourfold gain.
#pragma once

#include "game/ui/BaseWindowWrapper.h"

class FloorInfo;
namespace engine::ui {
class Button;
class Image;
class Label;
} // namespace engine::ui

/// Opened by a floor's badge once the floor is at its highest level: it shows the current and the next
/// stage and the profit factor, and resets the floor after a rewarded video.
class ResetFloorWindow : public BaseWindowWrapper<ResetFloorWindow> {
public:
    ResetFloorWindow() = default;
    ResetFloorWindow(const ResetFloorWindow& other) : BaseWindowWrapper<ResetFloorWindow>(other) {}

    engine::ui::Label* txtCurStage = nullptr;
    engine::ui::Label* txtNextStage = nullptr;
    engine::ui::Label* txtProfit = nullptr;
    engine::ui::Image* imgIcon = nullptr;
    engine::ui::Button* btnClose = nullptr;
    engine::ui::Button* btnReset = nullptr;
    FloorInfo* floorInfo = nullptr;

    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;

    void SetData(FloorInfo* _info);
    void Refresh();
    void OnCloseClick();
    void OnResetClick();
    void SuccessAD();
};
