/*
 * Answers alpha and pointer questions for an object by walking from it up its parent chain.
 * Nothing is cached, so a changed flag or a new parent counts at the next query. Both walks skip
 * disabled groups and stop after the first enabled group that ignores its parents.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/UIJson.h"

namespace engine::ui {

bool CanvasGroup::Load(const nlohmann::json& data) {
    float alpha = m_alpha;
    if (json::Read(data, "alpha", alpha, "CanvasGroup")) SetAlpha(alpha);
    json::Read(data, "interactable", m_interactable, "CanvasGroup");
    json::Read(data, "blocksRaycasts", m_blocksRaycasts, "CanvasGroup");
    json::Read(data, "ignoreParentGroups", m_ignoreParentGroups, "CanvasGroup");
    return true;
}

void CanvasGroup::SetAlpha(float alpha) {
    m_alpha = std::clamp(alpha, 0.0f, 1.0f);
}

float CanvasGroup::GroupAlpha(const GameObject& object) {
    float alpha = 1.0f;
    for (const GameObject* o = &object; o != nullptr; o = o->Parent()) {
        if (const CanvasGroup* g = o->GetComponent<CanvasGroup>(); g != nullptr && g->Enabled()) {
            // A group at 0.5 inside another at 0.5 gives 0.25.
            alpha *= g->m_alpha;
            if (g->m_ignoreParentGroups) break;
        }
    }
    return alpha;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    return AllGroupsAllow(object, &CanvasGroup::m_blocksRaycasts);
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    return AllGroupsAllow(object, &CanvasGroup::m_interactable);
}

bool CanvasGroup::AllGroupsAllow(const GameObject& object, bool CanvasGroup::*flag) {
    for (const GameObject* o = &object; o != nullptr; o = o->Parent()) {
        if (const CanvasGroup* g = o->GetComponent<CanvasGroup>(); g != nullptr && g->Enabled()) {
            // Tested before the break, so a group that ignores its parents can still refuse
            // through its own flag.
            if (!(g->*flag)) return false;
            if (g->m_ignoreParentGroups) break;
        }
    }
    return true;
}

} // namespace engine::ui
