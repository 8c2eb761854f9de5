/*
 * Switches a component on and off, calling OnEnable or OnDisable only when its live state really
 * changes.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"

namespace engine {

Transform& Component::transform() const {
    return m_owner->transform();
}

bool Component::Load(const nlohmann::json&) {
    return true;
}

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    const bool live = enabled && m_owner && m_owner->ActiveInHierarchy();
    if (live && !m_live) {
        // Set before the hook, so a SetEnabled call made inside OnEnable finds the component live
        // already.
        m_live = true;
        OnEnable();
    } else if (!live && m_live) {
        m_live = false;
        OnDisable();
    }
}

bool Component::IsActiveAndEnabled() const {
    return m_enabled && m_owner && m_owner->ActiveInHierarchy();
}

} // namespace engine
