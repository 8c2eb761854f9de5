/*
 * Maps canvases to screen pixels and draws their object trees. Layout must run first: it computes
 * the scale, the size, the visibility and two matrices, world to canvas and canvas to screen,
 * which LocalToScreen and WorldToScreenPoint then chain. Draw sets the batch layer and walks the
 * hierarchy through DrawNode, carrying group alpha down and leaving out nested canvases that draw
 * on their own. World-space canvases find their point through a projection function shared by all
 * canvases.
 */
#include "engine/ui/Canvas.h"

#include <glm/mat4x4.hpp>

#include "engine/anim/ParticleSystem.h"
#include "engine/render/Batch2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIJson.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

namespace {

/// By default world canvases sit over what the main camera sees.
std::optional<ScreenPoint> MainCameraPoint(const Vec3& world) {
    const Camera* camera = Camera::Main();
    if (camera == nullptr) return std::nullopt;
    const glm::vec3 p = camera->WorldToScreenPoint(world);
    if (p.z <= 0.0f) return std::nullopt; // behind the camera
    return ScreenPoint{p.x, p.y};
}

// Holds the one projection function for the process; as a function-local static it is set up on
// first use, whatever the order of static initialization.
Canvas::WorldToScreenFn& WorldToScreenHook() {
    static Canvas::WorldToScreenFn fn = MainCameraPoint;
    return fn;
}

/// The x-y part of a 3D affine matrix (rotation about z, scale, translation), as a 2D affine matrix.
glm::mat3 To2D(const Mat4& m) {
    return glm::mat3(glm::vec3(m[0].x, m[0].y, 0.0f), glm::vec3(m[1].x, m[1].y, 0.0f),
                     glm::vec3(m[3].x, m[3].y, 1.0f));
}

/// An enabled canvas on `object` that draws on its own (not as part of the canvas above).
Canvas* OwnDrawingCanvas(const GameObject& object) {
    Canvas* c = object.GetComponent<Canvas>();
    return c != nullptr && c->Enabled() && c->IsRootCanvas() ? c : nullptr;
}

// Draws an object's own graphics before its children, so children land on top. An object without a
// RectTransform draws nothing itself, but its children are still visited.
void DrawNode(GameObject& object, const Canvas& canvas, float parentAlpha, Batch2D& batch) {
    if (!object.ActiveInHierarchy() || object.IsDestroyed()) return;
    float alpha = parentAlpha;
    // Group alphas multiply down the tree: 0.5 inside 0.5 gives 0.25, while a group that ignores
    // its parents starts again at its own 0.5.
    if (CanvasGroup* g = object.GetComponent<CanvasGroup>(); g != nullptr && g->Enabled())
        alpha = g->IgnoreParentGroups() ? g->Alpha() : alpha * g->Alpha();
    if (alpha <= 0.0f) return; // nothing below can show

    bool clipped = false;
    RectTransform* rt = object.GetComponent<RectTransform>();
    if (rt != nullptr) {
        UIDrawState state{canvas.LocalToScreen(object), canvas.ScaleFactor(), alpha};
        for (int i = 0, n = object.ComponentCount(); i < n; ++i) {
            if (auto* g = dynamic_cast<Graphic*>(object.GetComponentAt(i)); g != nullptr && g->Enabled())
                g->Draw(batch, state);
        }
        if (ParticleSystem* ps = object.GetComponent<ParticleSystem>(); ps != nullptr && ps->Enabled()) {
            // Effects on a canvas live in canvas units: a particle of size 20 is 20 units across.
            ps->Draw(
                batch,
                [&canvas](const Vec3& w) { return std::optional<glm::vec2>(canvas.WorldToScreenPoint(w)); },
                canvas.ScaleFactor(), alpha);
        }
        // The clip is pushed after the object's own graphics, so this mask limits only its
        // children. `clipped` records whether a push happened, which keeps the pop below paired
        // with it.
        if (Mask* mask = object.GetComponent<Mask>(); mask != nullptr && mask->Enabled()) {
            if (auto box = rt->ScreenRect()) {
                batch.PushClip(*box);
                clipped = true;
            }
        }
    }
    for (int i = 0, n = object.ChildCount(); i < n; ++i) {
        GameObject* child = object.GetChild(i);
        // A nested canvas that draws on its own is skipped, or its content would appear twice. A
        // disabled canvas does not count as one, so its objects are drawn here.
        if (child == nullptr || OwnDrawingCanvas(*child) != nullptr) continue;
        DrawNode(*child, canvas, alpha, batch);
    }
    if (clipped) batch.PopClip();
}

} // namespace

void Canvas::SetWorldToScreen(WorldToScreenFn fn) {
    WorldToScreenHook() = fn ? std::move(fn) : MainCameraPoint;
}
const Canvas::WorldToScreenFn& Canvas::WorldToScreen() {
    return WorldToScreenHook();
}

// Only authored settings are copied; scale, size, matrices and visibility keep their defaults
// until the copy's first Layout.
Canvas::Canvas(const Canvas& other)
    : Component(other), m_mode(other.m_mode), m_sortOrder(other.m_sortOrder),
      m_overrideSorting(other.m_overrideSorting), m_referenceWidth(other.m_referenceWidth),
      m_worldPoint(other.m_worldPoint), m_hasWorldPoint(other.m_hasWorldPoint), m_followPath(other.m_followPath), m_worldOffset(other.m_worldOffset) {
}

bool Canvas::Load(const nlohmann::json& data) {
    json::ReadEnum(data, "renderMode", m_mode, "Canvas",
                   {{"screen", RenderMode::ScreenSpace}, {"world", RenderMode::WorldSpace}});
    json::Read(data, "sortOrder", m_sortOrder, "Canvas");
    json::Read(data, "overrideSorting", m_overrideSorting, "Canvas");
    // Read into a local so that the value passes through the range check in SetReferenceWidth.
    float width = m_referenceWidth;
    if (json::Read(data, "referenceWidth", width, "Canvas")) SetReferenceWidth(width);
    if (auto it = data.find("worldPoint"); it != data.end()) {
        if (it->is_array() && it->size() == 3 && (*it)[0].is_number() && (*it)[1].is_number() &&
            (*it)[2].is_number()) {
            // Going through the setter also marks the point as given, so even [0, 0, 0] takes
            // precedence over the object's own position.
            SetWorldPoint({(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()});
        } else {
            json::Warn("Canvas", "worldPoint", "is not [x, y, z], kept 0");
        }
    }
    json::Read(data, "followPath", m_followPath, "Canvas");
    json::Read(data, "worldOffset", m_worldOffset, "Canvas");
    return true;
}

// Layout divides by this width, so anything not above 1, including zero, negatives and NaN, falls
// back to 750.
void Canvas::SetReferenceWidth(float w) {
    m_referenceWidth = w > 1.0f ? w : kReferenceWidth;
}

void Canvas::OnEnable() {
    UISystem::Get().AddCanvas(this);
}
void Canvas::OnDisable() {
    UISystem::Get().RemoveCanvas(this);
}

bool Canvas::IsRootCanvas() const {
    if (m_overrideSorting) return true;
    for (GameObject* o = gameObject().Parent(); o != nullptr; o = o->Parent()) {
        if (Canvas* c = o->GetComponent<Canvas>(); c != nullptr && c->Enabled()) return false;
    }
    return true;
}

// Returns the nearest enabled root canvas above. One exists whenever IsRootCanvas is false, since
// the topmost enabled canvas has none over it.
Canvas& Canvas::RootCanvas() {
    if (IsRootCanvas()) return *this;
    for (GameObject* o = gameObject().Parent(); o != nullptr; o = o->Parent()) {
        if (Canvas* c = o->GetComponent<Canvas>(); c != nullptr && c->Enabled() && c->IsRootCanvas())
            return *c;
    }
    return *this;
}

void Canvas::Layout(glm::ivec2 screenSize, bool subtree) {
    GameObject& object = gameObject();
    RectTransform* rt = object.GetComponent<RectTransform>();
    if (rt == nullptr) rt = object.AddComponent<RectTransform>();

    // A canvas inside another is laid out by it and maps to the screen through the top canvas.
    Canvas* top = nullptr;
    // The loop runs to the top without stopping, so the last match is the outermost enabled
    // canvas. Sorting overrides play no part: such a canvas draws separately but shares the outer
    // mapping.
    for (GameObject* o = object.Parent(); o != nullptr; o = o->Parent()) {
        if (Canvas* c = o->GetComponent<Canvas>(); c != nullptr && c->Enabled()) top = c;
    }
    if (top != nullptr) {
        // These are copies, so the top canvas must be laid out before this one for them to be
        // current.
        m_scale = top->m_scale;
        m_size = rt->Rect().Size();
        m_canvasToScreen = top->m_canvasToScreen;
        m_worldToCanvas = top->m_worldToCanvas;
        m_visible = top->m_visible;
        return;
    }

    // At least one pixel each way keeps the scale above zero, as the height is divided by it. A
    // 1500 by 3000 screen with width 750 gives scale 2 and a canvas of 750 by 1500.
    const float sw = static_cast<float>(std::max(1, screenSize.x));
    const float sh = static_cast<float>(std::max(1, screenSize.y));
    m_scale = sw / m_referenceWidth;
    if (m_mode == RenderMode::ScreenSpace) {
        m_size = {m_referenceWidth, sh / m_scale};
        rt->SetRootRect(m_size);
        // The rectangle's edges carry the pivot into the mapping. In that example with a centred
        // pivot, yMin is -750: the bottom edge maps to 3000 + 1500 - 1500 = 3000 and the top edge,
        // y = 750, to 0.
        UIRect r = rt->Rect();
        // Canvas units (y up, pivot at 0, 0) to screen pixels (y down, origin top-left).
        m_canvasToScreen = glm::mat3(glm::vec3(m_scale, 0, 0), glm::vec3(0, -m_scale, 0),
                                     glm::vec3(-r.xMin * m_scale, sh + r.yMin * m_scale, 1));
        m_visible = true;
    } else {
        // The canvas is placed by its transform or its point; layout only gives it its authored size.
        rt->SetRootRect(rt->SizeDelta());
        m_size = rt->Rect().Size();
        Vec3 point = m_hasWorldPoint ? m_worldPoint : object.transform().Position();
        // A followed object overrides the point chosen above; if the path finds nothing, that
        // point stays in use.
        if (!m_followPath.empty()) {
            if (GameObject* target = Scene::Instance().Find(m_followPath))
                point = target->transform().Position();
        }
        std::optional<ScreenPoint> at;
        if (const auto& project = WorldToScreen()) at = project(point);
        m_visible = at.has_value();
        // The offset is in canvas units with y up, so y is negated for the screen: [0, 10] at
        // scale 2 moves the canvas 20 pixels up. Without a projected point the zero fallback only
        // fills the matrix, as Draw skips an invisible canvas.
        ScreenPoint p =
            at.value_or(ScreenPoint{0.0f}) + ScreenPoint{m_worldOffset.x, -m_worldOffset.y} * m_scale;
        m_canvasToScreen =
            glm::mat3(glm::vec3(m_scale, 0, 0), glm::vec3(0, -m_scale, 0), glm::vec3(p.x, p.y, 1));
    }
    // The inverse cancels the canvas object's own transform, so its elements are measured from the
    // canvas and only m_canvasToScreen decides where they land.
    m_worldToCanvas = object.transform().WorldToLocalMatrix();
    if (subtree) rt->LayoutSubtree();
}

glm::mat3 Canvas::LocalToScreen(const GameObject& object) const {
    // Applied right to left: object to world, world to canvas, flattened to 2D, then to pixels.
    return m_canvasToScreen * To2D(m_worldToCanvas * object.transform().LocalToWorldMatrix());
}

ScreenPoint Canvas::WorldToScreenPoint(const Vec3& world) const {
    const Vec4 c = m_worldToCanvas * Vec4(world, 1.0f);
    const glm::vec3 p = m_canvasToScreen * glm::vec3(c.x, c.y, 1.0f);
    return {p.x, p.y};
}

void Canvas::Draw(Batch2D& batch) {
    if (!m_visible || !IsActiveAndEnabled()) return;
    int layer = batch.Layer();
    batch.SetLayer(m_sortOrder);
    // Group alpha above a nested canvas still applies to it.
    float alpha = 1.0f;
    // Starts from the parent's group alpha because DrawNode applies the group on the canvas object
    // itself; including it here would count it twice.
    if (GameObject* parent = gameObject().Parent()) alpha = CanvasGroup::GroupAlpha(*parent);
    DrawNode(gameObject(), *this, alpha, batch);
    // Restores the caller's layer, so later drawing into the batch does not inherit this canvas's
    // sort order.
    batch.SetLayer(layer);
}

} // namespace engine::ui
