/*
 * Shows the current factory's goals in a recycling list and the reward panel after a claim.
 * OnPreOpen takes the goal pointers from AchievementMgr, and the list's binder hands each cell its
 * goal through ScrollCallBack. The goals change in place, so a message needs only a list refresh
 * and not a new dataList. Closing clears the views first, so none keeps a goal from this opening.
 */
#include "game/progression/achievements/AchievementWindow.h"

#include <algorithm>
#include <cstdio>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingList.h"
#include "game/frame/Send.h"
#include "game/frame/ToolMgr.h"
#include "game/progression/achievements/AchievementMgr.h"
#include "game/progression/achievements/AchievementView.h"
#include "game/scene/Util.h"
#include "game/services/MyAdManager.h"

std::string AchievementWindow::ProfitText(float profit) {
    // Each claim adds its Profit to the canals' gain factor of 1: a Profit of 0.2 reads "X1.2".
    char buffer[32];
    // Six significant digits hide float noise and %g drops trailing zeros, so 1.2 does not read
    // 1.200000.
    std::snprintf(buffer, sizeof buffer, "%.6g", static_cast<double>(1.0f + profit));
    return buffer;
}

void AchievementWindow::InitCtrl() {
    engine::GameObject* root = &gameObject();
    btnClose = Util::GetChildControl<engine::ui::Button>(root, "Root/BG/btnClose");
    // The row template is hidden so that it does not show as a row of its own.
    if (engine::GameObject* cell =
            Util::GetChild(root, "Root/BG/achievementBg/Scroll/achievements/achievement"))
        cell->SetActive(false);
    completePanel = Util::GetChild(root, "Root/Complete");
    if (completePanel != nullptr) completePanel->SetActive(false);
    txtTip = Util::GetChildControl<engine::ui::Label>(root, "Root/Complete/txtTip");
    btnOK = Util::GetChildControl<engine::ui::Button>(root, "Root/Complete/btnOK");
    list = Util::GetChildControl<engine::ui::RecyclingList>(root, "Root/BG/achievementBg/Scroll");
    // The list counts from 0 but ScrollCallBack from 1, so index 0 becomes the cell
    // "achievement_1".
    if (list != nullptr)
        list->SetBinder([this](engine::GameObject& cell, int index) { ScrollCallBack(cell, index + 1); });
}

void AchievementWindow::OnPreOpen() {
    // Taken anew at each opening, since the factory on screen may have changed. It must be set
    // before SetCount and Refresh, because the binder reads it.
    dataList = AchievementMgr::Instance().GetDataList();
    if (completePanel != nullptr) completePanel->SetActive(false);
    if (list == nullptr) return;
    list->SetCount(static_cast<int>(dataList.size()));
    list->Refresh();
    // The list has its size only once laid out in the next frame; then it starts at the top.
    ToolMgr::DelayCallBack([this] {
        // The window may have been closed again before the delayed call runs.
        if (hasOpen && list != nullptr) list->ScrollToIndex(0);
    });
}

void AchievementWindow::InitMsg() {
    Listen(btnClose, [this] { OnCloseClick(); });
    Listen(btnOK, [this] { OnOKClick(); });
    Send::RegisterMsg(SendType::AddAchievement, this, &AchievementWindow::OnAddAchievement);
    // A language change shares the boat handler, since both need only a refresh of the list.
    Send::RegisterMsg(SendType::LangChange, this, &AchievementWindow::OnAddAchievement);
}

void AchievementWindow::ClearMsg() {
    ClearButtons();
    // Each registration in InitMsg needs its match here, or the messages would still reach a
    // window that has stopped listening.
    Send::UnregisterMsg(SendType::AddAchievement, this, &AchievementWindow::OnAddAchievement);
    Send::UnregisterMsg(SendType::LangChange, this, &AchievementWindow::OnAddAchievement);
}

void AchievementWindow::ScrollCallBack(engine::GameObject& cell, int n) {
    // Named after the row it shows, so that a finger (or the console) can find row n.
    cell.SetName("achievement_" + std::to_string(n));
    AchievementView* view = Util::AddMissingComponent<AchievementView>(&cell);
    // A recycled cell comes back with the same view, so each view is added once. OnCloseClick
    // relies on this list to reach them all.
    if (std::find(viewList.begin(), viewList.end(), view) == viewList.end()) viewList.push_back(view);
    // An n outside the list passes null, which makes the view clear itself and hide the cell.
    view->SetData(cell, n >= 1 && n <= static_cast<int>(dataList.size()) ? dataList[n - 1] : nullptr);
}

void AchievementWindow::ShowComplete(float profit) {
    if (txtTip != nullptr) Util::SetTextFormat(txtTip, "Reward: canal profit X{0}", {ProfitText(profit)});
    if (completePanel != nullptr) completePanel->SetActive(true);
    // The goal is already claimed at this point, so the refresh lets its row show the claimed
    // mark.
    if (list != nullptr) list->Refresh();
}

void AchievementWindow::OnCloseClick() {
    // Clearing also resets achievementID, so the next opening writes every text again, even for
    // the same row in another factory with another target.
    for (AchievementView* view : viewList)
        view->ClearData();
    CloseWindow();
}

void AchievementWindow::OnOKClick() {
    if (completePanel != nullptr) completePanel->SetActive(false);
    MyAdManager::Instance().ShowInterstitialAD();
}

void AchievementWindow::OnAddAchievement() {
    if (list != nullptr) list->Refresh();
}
