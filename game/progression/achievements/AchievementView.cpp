/*
 * Draws one goal into a list cell and claims it when its button is clicked. SetData binds the
 * controls on first use, writes the fixed texts when the row changes, and leaves the moving parts
 * to Refresh. A click goes to the goal first and then to the window, which shows the panel and
 * refreshes the list. The view does not own the goal, so ClearData must drop the pointer before
 * the goal is destroyed.
 */
#include "game/progression/achievements/AchievementView.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/progression/achievements/AchievementData.h"
#include "game/progression/achievements/AchievementWindow.h"
#include "game/scene/Util.h"

void AchievementView::Init(engine::GameObject& cell) {
    // The controls are looked up once per view; a second pass would add another click listener to
    // btnGet.
    if (m_cell != nullptr) return;
    m_cell = &cell;
    txtReward = Util::GetChildControl<engine::ui::Label>(m_cell, "BG/Top/txtReward");
    txtDesc = Util::GetChildControl<engine::ui::Label>(m_cell, "BG/txtDesc");
    txtCount = Util::GetChildControl<engine::ui::Label>(m_cell, "BG/fillBg/Text");
    fill = Util::GetChildControl<engine::ui::Image>(m_cell, "BG/fillBg/fill");
    imgComplete = Util::GetChild(m_cell, "BG/imgComplete");
    btnGet = Util::GetChildControl<engine::ui::Button>(m_cell, "BG/btnGet");
    btnGetUnActive = Util::GetChild(m_cell, "BG/btnGet/unActive");
    if (btnGet != nullptr) btnGet->onClick.AddListener([this] { OnCompleteClick(); });
}

void AchievementView::SetData(engine::GameObject& cell, AchievementData* value) {
    Init(cell);
    data = value;
    if (data == nullptr) {
        ClearData();
        return;
    }
    const RefAchievement& row = *data->refAchievement;
    // Reward and description depend on the row and its target, so a plain refresh skips them.
    // ClearData sets achievementID to -1, which makes the next SetData write them again.
    if (row.Index != achievementID) {
        achievementID = row.Index;
        if (txtReward != nullptr)
            Util::SetTextFormat(txtReward, "Reward: canal profit X{0}",
                                {AchievementWindow::ProfitText(row.Profit)});
        const std::string target = std::to_string(data->GetCondition());
        if (txtDesc != nullptr) {
            // With a product the text takes the product as {0} and the target as {1}; without one
            // the target itself is {0}.
            if (row.ProductID != 0)
                Util::SetTextFormat(txtDesc, row.Desc, {std::to_string(row.ProductID), target});
            else
                Util::SetTextFormat(txtDesc, row.Desc, {target});
        }
    }
    Refresh();
    m_cell->SetActive(true);
}

void AchievementView::Refresh() {
    if (data == nullptr) return;
    if (txtCount != nullptr)
        txtCount->SetText(std::to_string(data->CurValue()) + "/" + std::to_string(data->GetCondition()));
    if (fill != nullptr) fill->SetFillAmount(data->GetProgress());
    Util::SetExpandActive(imgComplete, data->State() == AchievementState::Complete);
    // The button shows for the whole of Doing, also below the target, where the unActive child
    // marks it as not yet claimable.
    if (btnGet != nullptr)
        Util::SetExpandActive(&btnGet->gameObject(), data->State() == AchievementState::Doing);
    Util::SetExpandActive(btnGetUnActive, !data->CanComplete());
}

void AchievementView::ClearData() {
    data = nullptr;
    achievementID = -1;
    if (m_cell != nullptr) m_cell->SetActive(false);
}

void AchievementView::OnCompleteClick() {
    // The button can be clicked while the goal still counts, and Complete does not report whether
    // it claimed. This test keeps the reward panel from opening without a claim.
    if (data == nullptr || !data->CanComplete()) return;
    const float profit = data->refAchievement->Profit;
    data->Complete();
    if (AchievementWindow* window = AchievementWindow::Instance()) window->ShowComplete(profit);
}
