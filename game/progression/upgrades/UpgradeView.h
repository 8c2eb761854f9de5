// One row of the research window: an upgrade's name, level, bonus, price and its buttons.
#pragma once

#include "game/progression/upgrades/UpgradeInfo.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class Label;
} // namespace engine::ui

/// The cell of one upgrade in a research list. A cell is reused for other rows as the list scrolls, so the
/// name, icon and description are set again only when the upgrade it shows changes; level, bar, price and
/// covers follow every refresh. Common rows too dear for coins offer a free level for a rewarded video.
class UpgradeView {
  public:
    explicit UpgradeView(engine::GameObject& cell);
    UpgradeView(const UpgradeView&) = delete;
    UpgradeView& operator=(const UpgradeView&) = delete;

    void SetData(UpgradeInfo* info);
    void Refresh();
    void OnUpgradeClick();
    void OnAdsClick();

    UpgradeInfo* info = nullptr;
    bool canUpgrade = false; ///< what the last refresh found

  private:
    engine::GameObject* over = nullptr;
    engine::ui::Image* icon = nullptr;
    engine::ui::Label* txtLv = nullptr;
    engine::ui::Label* txtName = nullptr;
    engine::ui::Label* txtDesc = nullptr;
    engine::ui::Image* fill = nullptr;
    engine::ui::Label* txtFill = nullptr;
    engine::ui::Button* btnUpgrade = nullptr;
    engine::GameObject* btnUnactive = nullptr;
    engine::ui::Label* txtCount = nullptr;
    engine::GameObject* unactive = nullptr;
    engine::ui::Button* btnAds = nullptr;
    engine::ui::Label* txtAds = nullptr;
    int m_shownIndex = -1;
};
