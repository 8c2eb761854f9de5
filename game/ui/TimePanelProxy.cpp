/*
 * Keeps one TimeProgressView per timed bonus and lets bus messages switch the rows on and off.
 * SetData subscribes and shows the column, and ClearData undoes both. Each message goes through
 * ShowRow, which updates its row and then the column height. The times left are not stored here:
 * Update makes the rows read them again whenever refreshTime has passed.
 */
#include "game/ui/TimePanelProxy.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/Send.h"
#include "game/scene/Util.h"
#include "game/ui/GridLayout.h"

TimePanelProxy::TimePanelProxy(engine::GameObject* panel) : ItemGO(panel) {
    Trans = panel != nullptr ? &panel->transform() : nullptr;
    rectTr = Util::GetChildControl<engine::ui::RectTransform>(panel, "");
    gridLayout = Util::GetChildControl<GridLayout>(panel, "");
    const std::pair<const char*, FlyRewardType> rows[] = {{"AutoCollect", FlyRewardType::AutoCollect},
                                                          {"Boost", FlyRewardType::Boost},
                                                          {"DoubleIncome", FlyRewardType::DoubleIncome}};
    // Rows start hidden, so one appears only after its message has arrived with true.
    for (auto [name, type] : rows) {
        engine::GameObject* row = Util::GetChild(panel, name);
        Util::SetExpandActive(row, false);
        viewList.emplace_back(row, type);
    }
    Util::SetExpandActive(panel, false);
}

// The bus outlives every panel; the panel's objects may already be gone.
TimePanelProxy::~TimePanelProxy() {
    Unsubscribe();
}

void TimePanelProxy::Unsubscribe() {
    // The flag turns a second call into a no-op, for example when the destructor follows
    // ClearData.
    if (!m_subscribed) return;
    Send::UnregisterMsg(SendType::AutoCollectOpen, this, &TimePanelProxy::OnAutoCollect);
    Send::UnregisterMsg(SendType::SpeedBoostOpen, this, &TimePanelProxy::OnBoost);
    Send::UnregisterMsg(SendType::DoubleIncomeOPen, this, &TimePanelProxy::OnDoubleIncome);
    m_subscribed = false;
}

void TimePanelProxy::SetData() {
    RefreshHeight();
    // SetData may run again without a ClearData in between; the flag keeps each handler registered
    // once.
    if (!m_subscribed) {
        Send::RegisterMsg(SendType::AutoCollectOpen, this, &TimePanelProxy::OnAutoCollect);
        Send::RegisterMsg(SendType::SpeedBoostOpen, this, &TimePanelProxy::OnBoost);
        Send::RegisterMsg(SendType::DoubleIncomeOPen, this, &TimePanelProxy::OnDoubleIncome);
        m_subscribed = true;
    }
    Util::SetExpandActive(ItemGO, true);
}

void TimePanelProxy::ClearData() {
    Unsubscribe();
    Util::SetExpandActive(ItemGO, false);
}

void TimePanelProxy::OnAutoCollect(const SendArgs& args) {
    ShowRow(FlyRewardType::AutoCollect, args);
}
void TimePanelProxy::OnBoost(const SendArgs& args) {
    ShowRow(FlyRewardType::Boost, args);
}
void TimePanelProxy::OnDoubleIncome(const SendArgs& args) {
    ShowRow(FlyRewardType::DoubleIncome, args);
}

void TimePanelProxy::ShowRow(FlyRewardType type, const SendArgs& args) {
    if (TimeProgressView* view = GetTimerView(type)) view->Show(MsgArg<bool>(args, 0));
    RefreshHeight();
}

void TimePanelProxy::Update(float dt) {
    if (ItemGO == nullptr || !ItemGO->ActiveInHierarchy()) return;
    curTime += dt;
    if (curTime < refreshTime) return;
    // The excess is dropped, not carried over: with frames of 0.3 s and a refreshTime of 1.0, the
    // refresh comes at 1.2 s and counting restarts from 0.
    curTime = 0.0f;
    for (TimeProgressView& view : viewList)
        view.Refresh();
}

TimeProgressView* TimePanelProxy::GetTimerView(FlyRewardType type) {
    for (TimeProgressView& view : viewList)
        if (view.FLyType == type) return &view;
    return nullptr;
}

void TimePanelProxy::RefreshHeight() {
    int count = 0;
    for (const TimeProgressView& view : viewList)
        count += view.IsShow ? 1 : 0;
    // activeCount starts at -1, so the first call fits the grid even when no row is shown; later
    // calls act only on a changed count.
    if (count == activeCount) return;
    activeCount = count;
    if (gridLayout != nullptr) gridLayout->FitRows(count);
}
