/*
 * Keeps one row for each mission slot and plays the collect animation. RefreshRows clones missing
 * rows and binds each to its slot; value and language messages lead there too. A completed
 * mission, collected here or by the console command, arrives as MissionComplete: the row slides
 * out under inAnim, then RefreshRows binds the refilled slot and slides it in. InitMsg attaches
 * click handlers only to rows that exist, so OnPreOpen has to create them first.
 */
#include "game/progression/missions/MissionWindow.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/Send.h"
#include "game/progression/missions/MissionMgr.h"
#include "game/scene/Util.h"

void MissionWindow::InitCtrl() {
    engine::GameObject* root = &gameObject();
    btnClose = Util::GetChildControl<engine::ui::Button>(root, "Root/BG/btnClose");
    missionTemplate = Util::GetChild(root, "Root/BG/missions/mission");
    if (missionTemplate != nullptr) missionTemplate->SetActive(false);
}

void MissionWindow::OnPreOpen() {
    inAnim = false;
    m_slideInSlot = -1;
    RefreshRows();
}

void MissionWindow::RefreshRows() {
    // Redrawing during a slide would put the next mission on the departing row. Skipped updates
    // are not lost, since the end of the slide calls this again.
    if (inAnim || missionTemplate == nullptr) return;
    const auto& list = MissionMgr::Instance().CurMissionList();
    auto* cell = missionTemplate->GetComponent<engine::ui::RectTransform>();
    const glm::vec2 origin = cell != nullptr ? cell->AnchoredPosition() : glm::vec2(0.0f);
    // Rows are spaced by the template's height plus 16: at height 100 the step is 116, and row 2
    // gets the template's y minus 232.
    const float step = cell != nullptr ? cell->SizeDelta().y + 16.0f : 0.0f;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i >= views.size()) {
            engine::GameObject* row = engine::GameObject::Instantiate(*missionTemplate, missionTemplate->Parent());
            row->SetName("mission_" + std::to_string(i));
            if (auto* rt = row->GetComponent<engine::ui::RectTransform>())
                rt->SetAnchoredPosition(origin - glm::vec2(0.0f, step * static_cast<float>(i)));
            views.push_back(std::make_unique<MissionView>(row));
        }
        views[i]->SetMission(list[i].get(), list[i]->MissionIndex == m_slideInSlot);
    }
    for (size_t i = list.size(); i < views.size(); ++i) views[i]->Hide();
    // Used once; otherwise each later progress update would slide the same row in again.
    m_slideInSlot = -1;
}

void MissionWindow::InitMsg() {
    Listen(btnClose, [this] { OnCloseClick(); });
    for (const auto& view : views) {
        MissionView* v = view.get();
        Listen(v->btnCollect, [this, v] {
            if (!inAnim) v->OnCollectClick();
        });
    }
    Send::RegisterMsg(SendType::MissionValueChange, this, &MissionWindow::OnValueChange);
    Send::RegisterMsg(SendType::MissionComplete, this, &MissionWindow::OnMissionComplete);
    // The descriptions are formatted texts, so a new language redraws the rows.
    Send::RegisterMsg(SendType::LangChange, this, &MissionWindow::OnValueChange);
}

void MissionWindow::ClearMsg() {
    ClearButtons();
    Send::UnregisterMsg(SendType::MissionValueChange, this, &MissionWindow::OnValueChange);
    Send::UnregisterMsg(SendType::MissionComplete, this, &MissionWindow::OnMissionComplete);
    Send::UnregisterMsg(SendType::LangChange, this, &MissionWindow::OnValueChange);
}

void MissionWindow::OnCloseClick() {
    if (inAnim) return;
    CloseWindow();
}

void MissionWindow::OnValueChange(const SendArgs&) { RefreshRows(); }

void MissionWindow::OnMissionComplete(const SendArgs& args) {
    if (args.empty() || args[0].type() != typeid(int)) return;
    const int slot = MsgArg<int>(args, 0);
    if (slot < 0 || slot >= static_cast<int>(views.size())) {
        RefreshRows();
        return;
    }
    // Set before SlideOut, because a row without a background runs the callback at once, and
    // setting the flag afterwards would leave it on.
    inAnim = true;
    views[slot]->SlideOut([this, slot] {
        // Cleared before RefreshRows, which does nothing while the flag is set.
        inAnim = false;
        m_slideInSlot = slot;
        RefreshRows();
    });
}
