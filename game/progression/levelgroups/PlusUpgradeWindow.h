// The level window of a harbour facility: its levelled properties, with the camera held on the facility.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Math.h"
#include "game/progression/levelgroups/PlusUpgreadePanal.h"
#include "game/ui/BaseWindowWrapper.h"

class LVInfoGroup;
namespace engine::ui {
class Button;
class Label;
} // namespace engine::ui

/// Opened by a tap on a facility in the harbour (the tow-boat pier, the tower, the fishing grounds). While
/// open the camera is held on the facility at `FocuseAtPos` of the screen and at the zoom `FixFOX`; closing
/// gives the camera its zoom back and announces `CloseWindow` ["PlusUpgradeWindow"]. Coin and diamond changes
/// redraw the rows.
///
/// Children: "Root/bg/btnClose", "Root/bg/TitleText", "Root/bg/bg/Box_Upgrade/list" (the rows).
class PlusUpgradeWindow : public BaseWindowWrapper<PlusUpgradeWindow> {
  public:
    /// The zoom the pier is shown at while its window is open.
    static constexpr float PierFov = 230.0f;

    PlusUpgradeWindow() = default;
    PlusUpgradeWindow(const PlusUpgradeWindow& other) : BaseWindowWrapper<PlusUpgradeWindow>(other) {}

    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnPreClose() override;
    void OnClose() override;
    void OnUpdate(float dt, float unscaledDt) override;

    void Open(LVInfoGroup* group, engine::GameObject* focus, engine::Vec2 focusAtPos, float fixFov,
              const std::string& titleName);
    void RefreshAll();

    engine::ui::Label* title = nullptr;
    engine::ui::Button* btnClose = nullptr;
    std::unique_ptr<PlusUpgreadePanal> CurActive;
    LVInfoGroup* lVInfoGroup = nullptr;
    engine::GameObject* FocusGoal = nullptr;
    engine::GameObject* PreCloseFocusGoal = nullptr;
    engine::Vec2 FocuseAtPos{0.5f, 0.65f};
    float FixFOX = PierFov;
    float OpenCameraSize = 0.0f;
};
