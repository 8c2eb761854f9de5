// One tab of the research window: the scrolling list of common or of epic upgrades.
#pragma once

#include <map>
#include <memory>

#include "game/progression/upgrades/UpgradeMgr.h"
#include "game/progression/upgrades/UpgradeView.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class RecyclingList;
} // namespace engine::ui

class UpgradeWindow;

/// The list of one kind of upgrade. It builds cells only for the rows on screen and hands each cell the
/// upgrade of its row; its tab button switches the window to it.
class UpgradePanelProxy {
  public:
    UpgradePanelProxy(engine::GameObject* panel, UpgradeType type, engine::ui::Button* tab, UpgradeWindow& window);
    UpgradePanelProxy(const UpgradePanelProxy&) = delete;
    UpgradePanelProxy& operator=(const UpgradePanelProxy&) = delete;

    /// Takes the upgrades of its kind (the current factory's for common ones) and listens to its tab.
    void SetData();
    /// Shown exactly when its kind is the current tab; a newly shown list starts at the top.
    void Show(UpgradeType current);
    void RefreshList();
    /// Stops listening to the tab button (the window closes).
    void ClearTab();

    UpgradeType type;
    UpgradeMgr::InfoList rows;
    engine::ui::RecyclingList* list = nullptr;

  private:
    void OnCell(engine::GameObject& cell, int index);

    engine::GameObject* m_panel;
    engine::ui::Button* m_tab;
    UpgradeWindow& m_window;
    int m_tabHandle = -1;
    std::map<engine::GameObject*, std::unique_ptr<UpgradeView>> m_views;
};
