// One row of the achievements window: a goal's reward, what to do, how far it is and its claim button.
#pragma once

#include "engine/scene/Component.h"

namespace engine::ui {
class Button;
class Image;
class Label;
} // namespace engine::ui
class AchievementData;

/// Sits on a cell of the achievements list. A cell is reused for other goals as the list scrolls, so the
/// reward and description are set again only when the goal it shows changes; the count, bar, claimed mark
/// and claim button follow every refresh. A claimed goal keeps its row, with the mark.
class AchievementView : public engine::Component {
  public:
    AchievementView() = default;
    AchievementView(const AchievementView&) = delete;

    void SetData(engine::GameObject& cell, AchievementData* value);
    void Refresh();
    void ClearData();
    void OnCompleteClick();

    AchievementData* data = nullptr;
    int achievementID = -1; ///< the row last drawn; -1 when cleared

  private:
    void Init(engine::GameObject& cell);

    engine::GameObject* m_cell = nullptr;
    engine::ui::Label* txtReward = nullptr;
    engine::ui::Label* txtDesc = nullptr;
    engine::ui::Label* txtCount = nullptr;
    engine::ui::Image* fill = nullptr;
    engine::GameObject* imgComplete = nullptr;
    engine::ui::Button* btnGet = nullptr;
    engine::GameObject* btnGetUnActive = nullptr;
};
