/*
 * Draws one mission slot in a row of child objects and moves its background sideways around a
 * collection. SetMission binds the row to a MissionInfo, Refresh redraws from it, and
 * OnCollectClick leads to CompleteMission. That call refills the same MissionInfo, so the row
 * shows the collected mission only until the next Refresh; MissionWindow holds that back until
 * SlideOut has finished.
 */
#include "game/progression/missions/MissionView.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/CurrencyMgr.h"
#include "game/frame/Send.h"
#include "game/frame/ToolMgr.h"
#include "game/progression/missions/MissionData.h"
#include "game/progression/missions/MissionInfo.h"
#include "game/scene/Util.h"

MissionView::MissionView(engine::GameObject* row) : go(row) {
    bg = Util::GetChild(go, "BG");
    txtDesc = Util::GetChildControl<engine::ui::Label>(go, "BG/Text");
    fill = Util::GetChildControl<engine::ui::Image>(go, "BG/fillBg/fill");
    txtFill = Util::GetChildControl<engine::ui::Label>(go, "BG/fillBg/txtFill");
    txtCount = Util::GetChildControl<engine::ui::Label>(go, "BG/btnCollect/txtCount");
    btnCollect = Util::GetChildControl<engine::ui::Button>(go, "BG/btnCollect");
    btnCollectUnactive = Util::GetChild(go, "BG/btnCollect/btnCollectUnactive");
}

void MissionView::SetMission(MissionInfo* mission, bool slideIn) {
    info = mission;
    go->SetActive(true);
    if (slideIn) {
        // The new mission moves from x = -750 to its resting place at 0, while a collected one
        // leaves from 0 to 750.
        Slide(-offsetBgX, 0.0f, nullptr);
    } else {
        SetBgX(0.0f);
    }
    Refresh();
}

void MissionView::Refresh() {
    if (info == nullptr) return;
    if (txtDesc != nullptr) txtDesc->SetText(info->GetText());
    Util::SetText(txtCount, static_cast<double>(info->Reward));
    // An empty slot has target 0; the check avoids dividing by it and leaves the bar empty.
    if (fill != nullptr)
        fill->SetFillAmount(info->TargetValue() > 0 ? static_cast<float>(info->CurValue() / info->TargetValue()) : 0.0f);
    if (txtFill != nullptr) {
        // Whole steps, never past the goal: a bar of 2 canals reads "1/2", of coins "12.34K/50.00K".
        const double target = info->TargetValue();
        const double cur = std::min(std::floor(info->CurValue()), target);
        txtFill->SetText(ToolMgr::ACNum(cur) + "/" + ToolMgr::ACNum(target));
    }
    if (btnCollectUnactive != nullptr) btnCollectUnactive->SetActive(!info->CanComplete());
}

void MissionView::OnCollectClick() {
    if (info == nullptr || !info->CanComplete()) return;
    const engine::Vec3 from = btnCollect != nullptr ? btnCollect->gameObject().transform().Position() : engine::Vec3(0.0f);
    // Sent before CompleteMission, which replaces Reward with that of the next mission.
    Send::SendMsg(SendType::ShowFlyCoin, {std::any(CurrencyType::Diamond), std::any(from), std::any(info->Reward)});
    info->CompleteMission();
}

void MissionView::SlideOut(std::function<void()> done) { Slide(0.0f, offsetBgX, std::move(done)); }

void MissionView::Hide() {
    info = nullptr;
    go->SetActive(false);
}

void MissionView::SetBgX(float x) {
    if (bg == nullptr) return;
    if (auto* rt = bg->GetComponent<engine::ui::RectTransform>()) {
        glm::vec2 pos = rt->AnchoredPosition();
        pos.x = x;
        rt->SetAnchoredPosition(pos);
    }
}

void MissionView::Slide(float from, float to, std::function<void()> done) {
    SetBgX(from);
    // With no background there is nothing to move, but done still has to run, because
    // MissionWindow clears its inAnim flag in it.
    if (bg == nullptr) {
        if (done) done();
        return;
    }
    // Ends a slide still running on this background, so that two tweens do not both set its x.
    engine::TweenManager::Get().KillTarget(bg);
    // The lambda captures this view, so the view has to outlive the tween. Unscaled time keeps the
    // slide independent of the game's time scale.
    auto tween = engine::TweenManager::Get()
                     .Value(from, to, kSlideSeconds, [this](float x) { SetBgX(x); })
                     .SetUnscaled()
                     .SetTarget(bg)
                     .LinkTo(*bg);
    if (done) tween.OnComplete(std::move(done));
}
