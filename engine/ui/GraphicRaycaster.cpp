#include "engine/ui/GraphicRaycaster.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

namespace {

struct CastState {
    ScreenPoint point;
    const Canvas* canvas;
    int depth = 0;
    std::optional<RaycastHit> best;
};

/// Walks the canvas's objects in drawing order; the last graphic hit is the one on top. Subtrees that a
/// group lets the pointer through, or whose mask the point is outside of, are skipped whole.
void CastNode(GameObject& object, CastState& s) {
    if (!object.ActiveInHierarchy() || object.IsDestroyed()) return;
    if (CanvasGroup* g = object.GetComponent<CanvasGroup>();
        g != nullptr && g->Enabled() && !g->BlocksRaycasts())
        return;
    RectTransform* rt = object.GetComponent<RectTransform>();
    if (rt != nullptr) {
        // The screen-to-local mapping costs a matrix inverse: only make it for objects that can be hit or
        // clip.
        bool wanted = false;
        Mask* mask = nullptr;
        for (int i = 0, n = object.ComponentCount(); i < n; ++i) {
            Component* c = object.GetComponentAt(i);
            if (auto* g = dynamic_cast<Graphic*>(c); g != nullptr && g->Enabled() && g->RaycastTarget())
                wanted = true;
            else if (auto* m = dynamic_cast<Mask*>(c); m != nullptr && m->Enabled())
                mask = m;
        }
        bool invertible = false;
        glm::vec2 local{0.0f};
        if (wanted || mask != nullptr) {
            glm::mat3 toScreen = s.canvas->LocalToScreen(object);
            invertible = glm::determinant(toScreen) != 0.0f;
            if (invertible) {
                glm::vec3 p = glm::inverse(toScreen) * glm::vec3(s.point, 1.0f);
                local = {p.x, p.y};
            }
        }
        for (int i = 0, n = object.ComponentCount(); i < n; ++i) {
            auto* g = dynamic_cast<Graphic*>(object.GetComponentAt(i));
            if (g == nullptr || !g->Enabled()) continue;
            ++s.depth;
            if (invertible && g->RaycastTarget() && g->HitTestLocal(local))
                s.best = RaycastHit{g, &object, s.canvas->SortOrder(), s.depth, 0};
        }
        if (mask != nullptr && (!invertible || !rt->Rect().Contains(local)))
            return; // nothing below shows here
    }
    for (int i = 0, n = object.ChildCount(); i < n; ++i) {
        GameObject* child = object.GetChild(i);
        if (child == nullptr) continue;
        if (Canvas* c = child->GetComponent<Canvas>(); c != nullptr && c->Enabled() && c->IsRootCanvas())
            continue;
        CastNode(*child, s);
    }
}

} // namespace

bool GraphicRaycaster::Load(const nlohmann::json&) {
    return true;
}

Canvas* GraphicRaycaster::GetCanvas() const {
    return gameObject().GetComponent<Canvas>();
}

std::optional<RaycastHit> GraphicRaycaster::Raycast(ScreenPoint point) {
    Canvas* canvas = GetCanvas();
    if (canvas == nullptr || !canvas->IsActiveAndEnabled() || !canvas->Visible()) return std::nullopt;
    // Groups above a nested canvas still decide whether it takes the pointer.
    if (GameObject* parent = gameObject().Parent();
        parent != nullptr && !CanvasGroup::AllowsRaycasts(*parent))
        return std::nullopt;
    CastState s{point, canvas, 0, std::nullopt};
    CastNode(gameObject(), s);
    if (s.best) s.best->canvasIndex = UISystem::Get().DrawIndexOf(canvas);
    return s.best;
}

void GraphicRaycaster::OnEnable() {
    UISystem::Get().AddRaycaster(this);
}
void GraphicRaycaster::OnDisable() {
    UISystem::Get().RemoveRaycaster(this);
}

} // namespace engine::ui
