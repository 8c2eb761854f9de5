/*
 * Counts down to the next hint and draws it at random from those that are ready. Each update feeds
 * the hints' own waits as well as the shared countdown, and the drawn hint takes its slot and
 * announces itself in Use. When no hint may show any more, the group stands still until
 * TryResetTipGuide revives some.
 */
#include "game/progression/tips/TipGuide.h"

#include <vector>

#include "engine/core/Random.h"
#include "game/frame/RefTipGuide.h"
#include "game/frame/Send.h"
#include "game/progression/tips/TipGuideInfo.h"

TipGuide::~TipGuide() {
    Clear();
}

void TipGuide::Init() {
    TipGroup::Init();
    // The flag pairs one registration with one removal, so Init can be repeated and the destructor
    // can call Clear after an earlier Clear.
    if (!m_listening) Send::RegisterMsg(SendType::TryResetTipGuide, this, &TipGuide::OnTryResetTipGuide);
    m_listening = true;
}

void TipGuide::Clear() {
    TipGroup::Clear();
    if (m_listening) Send::UnregisterMsg(SendType::TryResetTipGuide, this, &TipGuide::OnTryResetTipGuide);
    m_listening = false;
}

void TipGuide::InitDic() {
    infoList.clear();
    lastGuideInfo = nullptr;
    for (const auto& [index, row] : RefTipGuide::cacheMap) {
        // The farm hints point at a system the harbour does not have.
        if (row->TipGuideType == TipGuideType::Farm) continue;
        infoList.push_back(std::make_unique<TipGuideInfo>(this, row.get()));
    }
}

bool TipGuide::IsCanShow() const {
    for (const auto& info : infoList)
        if (static_cast<const TipGuideInfo*>(info.get())->IsShow()) return true;
    return false;
}

void TipGuide::m_Update(float dt) {
    // This also pauses the hints' own waits, not just the shared countdown.
    if (curShowCount >= maxShowCount || !IsCanShow()) return;
    for (const auto& info : infoList)
        info->m_Update(dt);
    curRandomTime += dt;
    if (curRandomTime < randomTime || !screenFree) return;
    // Restarted before the search, so when nothing is ready the next attempt is a full 120 seconds
    // away. That is also the case when the only ready hint is the one drawn last.
    curRandomTime = 0.0f;
    std::vector<TipGuideInfo*> candidates;
    for (const auto& info : infoList) {
        auto* hint = static_cast<TipGuideInfo*>(info.get());
        if (hint != lastGuideInfo && hint->canUse && hint->CheckCanUse() && hint->IsShow())
            candidates.push_back(hint);
    }
    if (candidates.empty()) return;
    lastGuideInfo = candidates[engine::GetRandom().RangeInt(0, static_cast<int>(candidates.size()))];
    lastGuideInfo->Use();
}

void TipGuide::OnTryResetTipGuide(const SendArgs&) {
    if (IsCanShow()) return;
    for (const auto& info : infoList)
        if (info->IsCanReset()) info->Reset();
}
