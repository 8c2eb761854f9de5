/*
 * Supplies what drawable elements share: the colour keys, a rectangle looked up on the object at
 * each call, and the final draw colour.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIJson.h"

namespace engine::ui {

bool Graphic::Load(const nlohmann::json& data) {
    json::Read(data, "color", m_color, "Graphic");
    json::Read(data, "raycastTarget", m_raycastTarget, "Graphic");
    return true;
}

RectTransform* Graphic::Rect() const {
    return gameObject().GetComponent<RectTransform>();
}

bool Graphic::HitTestLocal(glm::vec2 local) const {
    RectTransform* rt = Rect();
    return rt != nullptr && rt->Rect().Contains(local);
}

Color Graphic::DrawColor(const UIDrawState& state) const {
    Color c = m_color * m_tint;
    // The group's fade touches alpha alone; red, green and blue are not premultiplied here.
    c.a *= state.alpha;
    return c;
}

} // namespace engine::ui
