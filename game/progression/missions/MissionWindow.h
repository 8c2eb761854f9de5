// The missions window: the three mission slots, each collected for its diamonds.
#pragma once

#include <memory>
#include <vector>

#include "game/frame/BroadcastCallBack.h"
#include "game/progression/missions/MissionView.h"
#include "game/ui/BaseWindowWrapper.h"

namespace engine::ui {
class Button;
} // namespace engine::ui

/// Opened from the bottom panel. One row per mission slot, cloned from the hidden template; progress
/// updates the rows while the window is open. A collected row slides out, and the mission that refills the
/// slot slides in; the window stays open meanwhile.
///
/// Children: "Root/BG/btnClose" and the row template "Root/BG/missions/mission".
class MissionWindow : public BaseWindowWrapper<MissionWindow> {
  public:
    MissionWindow() = default;
    MissionWindow(const MissionWindow& other) : BaseWindowWrapper<MissionWindow>(other) {}

    engine::ui::Button* btnClose = nullptr;
    engine::GameObject* missionTemplate = nullptr;
    std::vector<std::unique_ptr<MissionView>> views;
    bool inAnim = false; ///< a collected row is sliding

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    /// Rebuilds the rows unless a collected row is still sliding.
    void RefreshRows();
    void OnCloseClick();

  private:
    void OnValueChange(const SendArgs&);
    void OnMissionComplete(const SendArgs& args);

    int m_slideInSlot = -1;
};
