// The achievements window: the goals of the factory on screen in a scrolled list, and the claim panel.
#pragma once

#include <string>
#include <vector>

#include "game/progression/achievements/AchievementData.h"
#include "game/ui/BaseWindowWrapper.h"

namespace engine::ui {
class Button;
class Label;
class RecyclingList;
} // namespace engine::ui
class AchievementView;

/// Opened from the achievements button of the bottom bar. The goals of the factory on screen fill a
/// recycling list (cells only for the rows in view); counts move live while it is open. A claim shows the
/// claim panel with the canal profit won; its button closes the panel, and an interstitial may follow.
///
/// Children: "Root/BG/btnClose", the list "Root/BG/achievementBg/Scroll" with its row template
/// "Root/BG/achievementBg/Scroll/achievements/achievement", the claim panel "Root/Complete" with
/// "Root/Complete/txtTip" and "Root/Complete/btnOK".
class AchievementWindow : public BaseWindowWrapper<AchievementWindow> {
  public:
    AchievementWindow() = default;
    AchievementWindow(const AchievementWindow& other) : BaseWindowWrapper<AchievementWindow>(other) {}

    /// A goal's Profit as its reward reads: the factor it brings to the canals' gain ("1.2").
    static std::string ProfitText(float profit);

    engine::ui::Button* btnClose = nullptr;
    engine::ui::RecyclingList* list = nullptr;
    engine::GameObject* completePanel = nullptr;
    engine::ui::Label* txtTip = nullptr;
    engine::ui::Button* btnOK = nullptr;
    std::vector<AchievementView*> viewList;
    std::vector<AchievementData*> dataList;

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    void ScrollCallBack(engine::GameObject& cell, int n);
    void ShowComplete(float profit);
    void OnCloseClick();
    void OnOKClick();

  private:
    void OnAddAchievement();
};
