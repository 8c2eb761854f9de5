/*
 * Keeps a growing pool of tip buttons and puts each incoming tip on a free one. ShowTip checks the
 * message, takes a button from GetTipView, fills it and refits the column. A button goes back to
 * the pool simply by having isShow cleared, either by its own tap or by HiddenAll. ShowTip stays
 * registered from constructor to destructor, while NewWorld is listened to only between SetData
 * and ClearData.
 */
#include "game/ui/TipPanelProxy.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/Send.h"
#include "game/progression/tips/TipInfo.h"
#include "game/scene/Util.h"
#include "game/ui/GridLayout.h"
#include "game/ui/TipBtnView.h"

TipPanelProxy::TipPanelProxy(engine::GameObject* panel) : ItemGO(panel) {
    rectTr = Util::GetChildControl<engine::ui::RectTransform>(panel, "");
    gridLayout = Util::GetChildControl<GridLayout>(panel, "");
    prefabView = Util::GetChild(panel, "tip");
    Util::SetExpandActive(prefabView, false);
    // Tips may pop up while the HUD is closed: this one listens for the life of the HUD.
    Send::RegisterMsg(SendType::ShowTip, this, &TipPanelProxy::ShowTip);
}

TipPanelProxy::~TipPanelProxy() {
    viewList.clear();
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

TipBtnView* TipPanelProxy::GetTipView() {
    // The first hidden button in order of creation is reused, so a copy is made only when all are
    // shown.
    for (const auto& view : viewList)
        if (!view->isShow) return view.get();
    if (prefabView == nullptr) return nullptr;
    engine::GameObject* row = engine::GameObject::Instantiate(*prefabView, prefabView->Parent());
    // Numbering starts at 1: with two buttons in the list, the new one becomes "tip3".
    row->SetName("tip" + std::to_string(viewList.size() + 1));
    Util::SetExpandActive(row, false);
    viewList.push_back(std::make_unique<TipBtnView>(this, row));
    // The list holds unique_ptrs, so this pointer stays valid when the vector grows.
    return viewList.back().get();
}

void TipPanelProxy::ShowTip(const SendArgs& objs) {
    const std::any* arg = objs.empty() ? nullptr : &objs[0];
    // The pointer form of any_cast gives null on a mismatch instead of throwing. The type must
    // match exactly: a TipGiftInfo* put into the message without a cast to TipInfo* would be
    // rejected.
    TipInfo* const* tip = arg != nullptr ? std::any_cast<TipInfo*>(arg) : nullptr;
    if (tip == nullptr || *tip == nullptr) {
        engine::LogError("ShowTip without a tip");
        return;
    }
    if (TipBtnView* view = GetTipView()) view->Show(*tip);
    RefreshHeight();
}

// Clears the fields directly instead of calling Hiddden on each button, so the height is worked
// out once at the end.
void TipPanelProxy::HiddenAll(const SendArgs&) {
    for (const auto& view : viewList)
        if (view->isShow) {
            view->tipInfo = nullptr;
            view->isShow = false;
            Util::SetExpandActive(view->go, false);
        }
    RefreshHeight();
}

int TipPanelProxy::ShownCount() const {
    int n = 0;
    for (const auto& view : viewList)
        n += view->isShow ? 1 : 0;
    return n;
}

void TipPanelProxy::RefreshHeight() {
    const int count = ShownCount();
    // The initial -1 never equals a real count, so the first call always reaches the grid.
    if (count == activeCount) return;
    activeCount = count;
    if (gridLayout != nullptr) gridLayout->FitRows(count);
}
