/*
 * Connects the managers button to its window: SetData attaches the click listener and shows the
 * panel if that window exists, and ClearData undoes both.
 */
#include "game/ui/CEOPanelProxy.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/scene/Util.h"
#include "game/ui/GridLayout.h"
#include "game/ui/HudEntry.h"
#include "game/ui/WindowMgr.h"

CEOPanelProxy::CEOPanelProxy(engine::GameObject* panel) : ItemGO(panel) {
    rectTr = Util::GetChildControl<engine::ui::RectTransform>(panel, "");
    btnCEO = Util::GetChildControl<engine::ui::Button>(panel, "CEO/BtnCEO");
    gridLayout = Util::GetChildControl<GridLayout>(panel, "");
}

void CEOPanelProxy::SetData() {
    // A negative m_listener means not attached, so repeated SetData calls still leave one listener
    // and one tap opens the window once.
    if (btnCEO != nullptr && m_listener < 0)
        m_listener = btnCEO->onClick.AddListener([this] { OnBtnCEOClick(); });
    Util::SetExpandActive(ItemGO, HudEntry::Exists(kWindow));
}

void CEOPanelProxy::ClearData() {
    if (btnCEO != nullptr && m_listener >= 0) btnCEO->onClick.RemoveListener(m_listener);
    m_listener = -1;
    Util::SetExpandActive(ItemGO, false);
}

void CEOPanelProxy::OnBtnCEOClick() {
    WindowMgr::Instance().OpenWindow(kWindow);
}
