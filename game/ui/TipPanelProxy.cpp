#include "game/ui/TipPanelProxy.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/Send.h"
#include "game/scene/Util.h"
#include "game/ui/GridLayout.h"

TipPanelProxy::TipPanelProxy(engine::GameObject* panel) : ItemGO(panel) {
    rectTr = Util::GetChildControl<engine::ui::RectTransform>(panel, "");
    gridLayout = Util::GetChildControl<GridLayout>(panel, "");
    prefabView = Util::GetChild(panel, "tip");
    Util::SetExpandActive(prefabView, false);
    // Tips may pop up while the HUD is closed: this one listens for the life of the HUD.
    Send::RegisterMsg(SendType::ShowTip, this, &TipPanelProxy::ShowTip);
}

TipPanelProxy::~TipPanelProxy() {
    Send::UnregisterMsg(SendType::ShowTip, this, &TipPanelProxy::ShowTip);
    Send::UnregisterMsg(SendType::NewWorld, this, &TipPanelProxy::HiddenAll);
}

void TipPanelProxy::SetData() {
    RefreshHeight();
    if (!m_newWorldSubscribed) Send::RegisterMsg(SendType::NewWorld, this, &TipPanelProxy::HiddenAll);
    m_newWorldSubscribed = true;
}

void TipPanelProxy::ClearData() {
    Send::UnregisterMsg(SendType::NewWorld, this, &TipPanelProxy::HiddenAll);
    m_newWorldSubscribed = false;
}

engine::GameObject* TipPanelProxy::GetTipView() {
    for (engine::GameObject* row : viewList)
        if (!row->ActiveSelf()) return row;
    if (prefabView == nullptr) return nullptr;
    engine::GameObject* row = engine::GameObject::Instantiate(*prefabView, prefabView->Parent());
    row->SetName("tip" + std::to_string(viewList.size() + 1));
    viewList.push_back(row);
    return row;
}

void TipPanelProxy::ShowTip(const SendArgs& objs) {
    if (objs.empty()) return;
    if (engine::GameObject* row = GetTipView()) row->SetActive(true);
    RefreshHeight();
}

void TipPanelProxy::HiddenAll(const SendArgs&) {
    for (engine::GameObject* row : viewList)
        Util::SetExpandActive(row, false);
    RefreshHeight();
}

int TipPanelProxy::ShownCount() const {
    int n = 0;
    for (const engine::GameObject* row : viewList)
        n += row->ActiveSelf() ? 1 : 0;
    return n;
}

void TipPanelProxy::RefreshHeight() {
    const int count = ShownCount();
    if (count == activeCount) return;
    activeCount = count;
    if (gridLayout != nullptr) gridLayout->FitRows(count);
}
