// One row of the CEO window: a manager's portrait, level, name, skills, and the buttons that level it.
#pragma once

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class Label;
} // namespace engine::ui
class BtnColorProxy;
class CEOInfo;

/// The row of one CEO. A hired CEO below the top shows its level-up price, in its colour when the diamonds
/// are there and greyed otherwise; while they are short, a video gives the level instead (within the day's
/// videos). A CEO not hired yet is covered.
class CEOView {
  public:
    explicit CEOView(engine::GameObject* row);
    CEOView(const CEOView&) = delete;
    CEOView& operator=(const CEOView&) = delete;

    void SetData(CEOInfo* info);
    void Refresh();
    void Hide();
    void OnUpgradeClick();
    void OnADClick();

    engine::GameObject* go = nullptr;
    CEOInfo* info = nullptr;
    engine::ui::Button* btnCollect = nullptr;
    engine::ui::Button* btnAD = nullptr;

  private:
    engine::ui::Image* icon = nullptr;
    engine::ui::Label* txtLv = nullptr;
    engine::ui::Label* txtName = nullptr;
    engine::ui::Label* txtSkill = nullptr;
    engine::ui::Label* txtCount = nullptr;
    engine::ui::Label* txtAD = nullptr;
    BtnColorProxy* collectColor = nullptr;
    engine::GameObject* unactive = nullptr;
    engine::GameObject* max = nullptr; ///< the mark of a manager at the top level
};
