/*
 * Turns anchors, pivot and size into a rectangle and a Transform position, and converts points
 * between that rectangle and the screen. ApplyLayout does the layout from the parent's rectangle,
 * so a parent has to be laid out before its children, as EnsureLaidOut and LayoutSubtree arrange.
 * An anchored position set before the first layout waits in m_pendingPosition; afterwards it is
 * the Transform's local position minus m_anchorRef. Changes to anchors, pivot or size raise
 * s_layoutVersion, one counter shared by all elements. Screen conversions use the matrix of the
 * nearest canvas.
 */
#include "engine/ui/RectTransform.h"

#include <glm/mat3x3.hpp>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIJson.h"

namespace engine::ui {

bool RectTransform::Load(const nlohmann::json& data) {
    json::Read(data, "anchorMin", m_anchorMin, "RectTransform");
    json::Read(data, "anchorMax", m_anchorMax, "RectTransform");
    json::Read(data, "pivot", m_pivot, "RectTransform");
    if (!json::Read(data, "sizeDelta", m_sizeDelta, "RectTransform"))
        json::Read(data, "size", m_sizeDelta, "RectTransform");
    glm::vec2 position{0.0f};
    if (!json::Read(data, "anchoredPosition", position, "RectTransform"))
        json::Read(data, "pos", position, "RectTransform");
    m_pendingPosition = position;
    // Provisional, from sizeDelta without the anchors' span; ApplyLayout replaces it. A centred
    // pivot and size 100 x 40 give -50, -20, 100, 40.
    m_rect = {-m_pivot.x * m_sizeDelta.x, -m_pivot.y * m_sizeDelta.y, m_sizeDelta.x, m_sizeDelta.y};
    ++s_layoutVersion;
    return true;
}

void RectTransform::KeepingPosition(const std::function<void()>& change) {
    // Anchors and pivot move the reference point; the element keeps its anchored position from the new one.
    const glm::vec2 position = AnchoredPosition();
    // The position is read before this and handed to ApplyLayout as pending, because the layout
    // replaces m_anchorRef. In a 200 wide parent with a centred pivot, moving both x anchors from
    // 0.5 to 0 takes the reference from 0 to -100, so an element at anchored x 10 goes from local
    // x 10 to -90.
    change();
    ++s_layoutVersion;
    m_pendingPosition = position;
    ApplyLayout();
}

void RectTransform::SetAnchorMin(glm::vec2 v) {
    KeepingPosition([&] { m_anchorMin = v; });
}

void RectTransform::SetAnchorMax(glm::vec2 v) {
    KeepingPosition([&] { m_anchorMax = v; });
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    KeepingPosition([&] {
        m_anchorMin = min;
        m_anchorMax = max;
    });
}

void RectTransform::SetPivot(glm::vec2 v) {
    KeepingPosition([&] { m_pivot = v; });
}

void RectTransform::SetSizeDelta(glm::vec2 v) {
    if (v != m_sizeDelta) ++s_layoutVersion;
    m_sizeDelta = v;
    ApplyLayout();
}

void RectTransform::SetSize(glm::vec2 size) {
    glm::vec2 span{0.0f};
    // The anchors' span already gives part of the size: 280 wanted in a 300 wide parent with
    // anchors 0..1 leaves a sizeDelta of -20.
    if (RectTransform* parent = ParentRect(); parent != nullptr && !m_root)
        span = parent->Rect().Size() * (m_anchorMax - m_anchorMin);
    SetSizeDelta(size - span);
}

void RectTransform::StretchToParent() {
    m_anchorMin = {0.0f, 0.0f};
    m_anchorMax = {1.0f, 1.0f};
    m_sizeDelta = {0.0f, 0.0f};
    m_pivot = {0.5f, 0.5f};
    // Set directly, not through KeepingPosition, since the old position is to be dropped.
    m_pendingPosition = glm::vec2(0.0f);
    ++s_layoutVersion;
    ApplyLayout();
}

glm::vec2 RectTransform::AnchoredPosition() {
    if (m_pendingPosition) return *m_pendingPosition;
    const Vec3& local = transform().LocalPosition();
    return glm::vec2(local.x, local.y) - m_anchorRef;
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    // Before the first layout m_anchorRef is not known yet, so the position waits for ApplyLayout.
    if (!m_laidOut) {
        m_pendingPosition = position;
        return;
    }
    m_pendingPosition.reset();
    Vec3 local = transform().LocalPosition();
    glm::vec2 want = m_anchorRef + position;
    if (local.x != want.x || local.y != want.y) transform().SetLocalPosition({want.x, want.y, local.z});
}

UIRect RectTransform::Rect() {
    EnsureLaidOut();
    return m_rect;
}

RectTransform* RectTransform::ParentRect() const {
    GameObject* parent = gameObject().Parent();
    return parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
}

void RectTransform::EnsureLaidOut() {
    // An element laid out once returns here even if its parent has changed since, so Rect() gives
    // the result of the last ApplyLayout.
    if (m_laidOut) return;
    if (RectTransform* parent = ParentRect()) parent->EnsureLaidOut();
    ApplyLayout();
}

glm::vec2 RectTransform::AnchorReference(const UIRect& parentRect) const {
    // The pivot picks the point between the two anchors. With anchors 0 and 1, pivot 0.25 and a
    // parent spanning -200 to 200, the reference is -200 + 400 * 0.25 = -100.
    glm::vec2 anchor = m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot;
    return parentRect.Min() + parentRect.Size() * anchor;
}

void RectTransform::SetRootRect(glm::vec2 size) {
    // Setting the same size again leaves the version alone, so it asks for no new layout.
    if (!m_root || size != m_rootSize) ++s_layoutVersion;
    m_root = true;
    m_rootSize = size;
    ApplyLayout();
}

void RectTransform::ApplyLayout() {
    RectTransform* parent = m_root ? nullptr : ParentRect();
    glm::vec2 size = m_root ? m_rootSize : m_sizeDelta;
    glm::vec2 ref{0.0f};
    if (parent != nullptr) {
        UIRect pr = parent->Rect();
        size = pr.Size() * (m_anchorMax - m_anchorMin) + m_sizeDelta;
        ref = AnchorReference(pr);
    }
    m_rect = {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};

    Vec3 local = transform().LocalPosition();
    glm::vec2 want{local.x, local.y};
    if (m_root) {
        // The canvas places itself; its own position is not laid out.
        m_pendingPosition.reset();
        want = {local.x, local.y};
    } else if (m_pendingPosition) {
        want = ref + *m_pendingPosition;
        m_pendingPosition.reset();
    } else if (m_laidOut) {
        // The parent changed: keep the anchored position, move with the anchor point.
        want += ref - m_anchorRef;
    }
    // Stored only after the shift above, which needs the previous reference to know how far the
    // anchor point moved.
    m_anchorRef = ref;
    m_laidOut = true;
    if (want.x != local.x || want.y != local.y) transform().SetLocalPosition({want.x, want.y, local.z});
}

void RectTransform::LayoutSubtree() {
    ApplyLayout();
    GameObject& object = gameObject();
    // A child without a RectTransform ends the walk on its branch: elements below it are not
    // reached from here.
    for (int i = 0, n = object.ChildCount(); i < n; ++i) {
        GameObject* child = object.GetChild(i);
        if (child == nullptr || child->IsDestroyed()) continue;
        if (RectTransform* rt = child->GetComponent<RectTransform>()) rt->LayoutSubtree();
    }
}

Canvas* RectTransform::GetCanvas() const {
    for (GameObject* o = &gameObject(); o != nullptr; o = o->Parent()) {
        if (Canvas* c = o->GetComponent<Canvas>()) return c;
    }
    return nullptr;
}

bool RectTransform::ScreenCorners(ScreenPoint out[4]) {
    Canvas* canvas = GetCanvas();
    if (canvas == nullptr) return false;
    glm::mat3 m = canvas->LocalToScreen(gameObject());
    UIRect r = Rect();
    const glm::vec2 local[4] = {
        {r.xMin, r.yMin}, {r.xMin, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin}};
    for (int i = 0; i < 4; ++i) {
        glm::vec3 p = m * glm::vec3(local[i], 1.0f);
        out[i] = {p.x, p.y};
    }
    return true;
}

std::optional<RectF> RectTransform::ScreenRect() {
    ScreenPoint c[4];
    if (!ScreenCorners(c)) return std::nullopt;
    // The box encloses all four corners, so a rotated element gets a box larger than itself: a 100
    // x 100 square turned by 45 degrees gives about 141 x 141.
    glm::vec2 lo = c[0], hi = c[0];
    for (int i = 1; i < 4; ++i) {
        lo = glm::min(lo, c[i]);
        hi = glm::max(hi, c[i]);
    }
    return RectF::FromMinMax(lo, hi);
}

std::optional<ScreenPoint> RectTransform::LocalToScreen(glm::vec2 local) {
    Canvas* canvas = GetCanvas();
    if (canvas == nullptr) return std::nullopt;
    glm::vec3 p = canvas->LocalToScreen(gameObject()) * glm::vec3(local, 1.0f);
    return ScreenPoint{p.x, p.y};
}

std::optional<glm::vec2> RectTransform::ScreenToLocal(ScreenPoint screen) {
    Canvas* canvas = GetCanvas();
    if (canvas == nullptr) return std::nullopt;
    glm::mat3 m = canvas->LocalToScreen(gameObject());
    if (glm::determinant(m) == 0.0f) return std::nullopt; // scaled to nothing
    glm::vec3 p = glm::inverse(m) * glm::vec3(screen, 1.0f);
    return glm::vec2(p.x, p.y);
}

// Tests in the element's own space, so a rotated element is matched by its real outline and not by
// its ScreenRect box. On no canvas, or scaled to nothing, it contains no point.
bool RectTransform::ContainsScreenPoint(ScreenPoint screen) {
    auto local = ScreenToLocal(screen);
    return local && Rect().Contains(*local);
}

} // namespace engine::ui
