/*
 * Feeds a recycling list with the upgrades of one type and ties a tab button to it. SetData()
 * takes the rows and starts listening to the tab; a tap goes to the window's ChangeUpgradeType(),
 * and Show() then displays or hides the panel. The list calls OnCell() whenever a cell needs a
 * row. A missing list or tab is tolerated throughout.
 */
#include "game/progression/upgrades/UpgradePanelProxy.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RecyclingList.h"
#include "game/progression/upgrades/UpgradeWindow.h"
#include "game/scene/Util.h"

UpgradePanelProxy::UpgradePanelProxy(engine::GameObject* panel, UpgradeType type, engine::ui::Button* tab,
                                     UpgradeWindow& window)
    : type(type), m_panel(panel), m_tab(tab), m_window(window) {
    list = Util::GetChildControl<engine::ui::RecyclingList>(panel, "panel");
    if (list == nullptr) {
        engine::LogError("circularScroll == null");
        return;
    }
    // The binder captures this, so the proxy must stay at its address and outlive the list's
    // calls; copying is deleted for that reason.
    list->SetBinder([this](engine::GameObject& cell, int index) { OnCell(cell, index); });
}

void UpgradePanelProxy::SetData() {
    // Taken before SetCount(), because binding a cell looks its row up here.
    rows = UpgradeMgr::Instance().GetTypeList(type);
    if (list != nullptr) {
        list->SetCount(static_cast<int>(rows.size()));
        list->Refresh();
        list->ScrollToIndex(0);
    }
    // Drops the previous listener first, so repeated calls do not make one tap switch several
    // times.
    ClearTab();
    if (m_tab != nullptr) m_tabHandle = m_tab->onClick.AddListener([this] { m_window.ChangeUpgradeType(type); });
}

void UpgradePanelProxy::Show(UpgradeType current) {
    if (m_panel == nullptr) return;
    const bool show = current == type;
    // Read before SetActive() changes it; otherwise a refresh of the open tab could not be told
    // from a switch and would lose the scroll position.
    const bool becomesShown = show && !m_panel->ActiveSelf();
    m_panel->SetActive(show);
    if (becomesShown && list != nullptr) list->ScrollToIndex(0);
    // The tab of the list on show carries its mark; the other one steps back.
    if (m_tab != nullptr) {
        Util::SetExpandActive(Util::GetChild(&m_tab->gameObject(), "Selected"), show);
        Util::AddMissingComponent<engine::ui::CanvasGroup>(&m_tab->gameObject())->SetAlpha(show ? 1.0f : 0.6f);
    }
}

void UpgradePanelProxy::RefreshList() {
    // Binds the same rows again without fetching them. New levels show because rows points to the
    // live upgrades; after a change of factory SetData() is needed.
    if (list != nullptr) list->Refresh();
}

void UpgradePanelProxy::ClearTab() {
    if (m_tab != nullptr && m_tabHandle >= 0) m_tab->onClick.RemoveListener(m_tabHandle);
    // -1 means no listener, which makes a second call harmless.
    m_tabHandle = -1;
}

void UpgradePanelProxy::OnCell(engine::GameObject& cell, int index) {
    // Cells are reused for other rows while scrolling, so the view is kept per cell and only its
    // data changes. An index outside rows hands the view null.
    auto& view = m_views[&cell];
    if (!view) view = std::make_unique<UpgradeView>(cell);
    view->SetData(index >= 0 && index < static_cast<int>(rows.size()) ? rows[index] : nullptr);
}
