/*
 * Moves a content rectangle behind a viewport rectangle by dragging, coasting and springing, and
 * holds it to the viewport's edges as the movement type asks. UISystem delivers the pointer
 * callbacks: OnBeginDrag records where the finger and the content were, and OnDrag places the
 * content from those two. UIStep runs later in the same UISystem::Update; it measures speed during
 * a drag and spends it afterwards. CalculateOffset holds the bounds rules, and SetContentPosition
 * makes the moves, locks disabled axes and notifies listeners.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIJson.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

namespace {

/// How far content pulled `over` units past an edge actually goes: less and less the further it is pulled.
float RubberDelta(float over, float viewSize) {
    // Guards the division below. The result grows towards viewSize without reaching it: in a view
    // of 400, a pull of 100 gives (1 - 1 / 1.1375) * 400, about 48, with the sign of `over`.
    if (viewSize <= 0.0f) return 0.0f;
    return (1.0f - 1.0f / (std::abs(over) * 0.55f / viewSize + 1.0f)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

/// Critically damped approach of `current` to `target` (the spring of an elastic edge).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float result = target + (change + temp) * exp;
    // True when the step reached or crossed the target; stopping there without velocity prevents a
    // swing to the other side.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = 0.0f;
    }
    return result;
}

struct Bounds {
    glm::vec2 min, max;
    glm::vec2 Size() const { return max - min; }
};

} // namespace

// Copies the settings only: drag state, velocities and listeners start at their defaults. A new
// setting has to be added to this list by hand to reach the copies.
ScrollView::ScrollView(const ScrollView& other)
    : Component(other), PointerHandler(other), UIStepper(other), m_contentPath(other.m_contentPath),
      m_viewportPath(other.m_viewportPath), m_horizontal(other.m_horizontal), m_vertical(other.m_vertical),
      m_movement(other.m_movement), m_elasticity(other.m_elasticity), m_inertia(other.m_inertia),
      m_decelerationRate(other.m_decelerationRate), m_wheelSensitivity(other.m_wheelSensitivity) {}

bool ScrollView::Load(const nlohmann::json& data) {
    json::Read(data, "content", m_contentPath, "ScrollView");
    json::Read(data, "viewport", m_viewportPath, "ScrollView");
    json::Read(data, "horizontal", m_horizontal, "ScrollView");
    json::Read(data, "vertical", m_vertical, "ScrollView");
    json::ReadEnum(data, "movementType", m_movement, "ScrollView",
                   {{"clamped", MovementType::Clamped},
                    {"elastic", MovementType::Elastic},
                    {"unrestricted", MovementType::Unrestricted}});
    json::Read(data, "elasticity", m_elasticity, "ScrollView");
    json::Read(data, "inertia", m_inertia, "ScrollView");
    json::Read(data, "decelerationRate", m_decelerationRate, "ScrollView");
    json::Read(data, "wheelSensitivity", m_wheelSensitivity, "ScrollView");
    return true;
}

// Looked up by path on each call, so no pointer to the object is kept. Null when the object or its
// RectTransform is missing.
RectTransform* ScrollView::Content() const {
    GameObject* o = gameObject().Find(m_contentPath);
    return o != nullptr ? o->GetComponent<RectTransform>() : nullptr;
}

RectTransform* ScrollView::Viewport() const {
    GameObject* o = m_viewportPath.empty() ? &gameObject() : gameObject().Find(m_viewportPath);
    return o != nullptr ? o->GetComponent<RectTransform>() : nullptr;
}

namespace {
/// The content's box in the viewport's space (the content is a child of the viewport).
Bounds ContentBounds(RectTransform& content, glm::vec2 offset = glm::vec2(0.0f)) {
    const Vec3& p = content.transform().LocalPosition();
    UIRect r = content.Rect();
    glm::vec2 at = glm::vec2(p.x, p.y) + offset;
    return {at + r.Min(), at + r.Max()};
}
Bounds ViewBounds(RectTransform& viewport) {
    UIRect r = viewport.Rect();
    return {r.Min(), r.Max()};
}
} // namespace

// Treats the content as if already moved by `delta`, so a move can be tested before it is made.
// With a view from 0 to 400 and content from -700 to 300 in x, the right edge is 100 short and the
// result is +100.
glm::vec2 ScrollView::CalculateOffset(glm::vec2 delta) {
    glm::vec2 offset{0.0f};
    RectTransform* content = Content();
    RectTransform* viewport = Viewport();
    if (content == nullptr || viewport == nullptr || m_movement == MovementType::Unrestricted) return offset;
    Bounds c = ContentBounds(*content, delta);
    Bounds v = ViewBounds(*viewport);
    if (m_horizontal) {
        // Content narrower than the view rests at the left edge.
        if (c.Size().x <= v.Size().x || c.min.x > v.min.x)
            offset.x = v.min.x - c.min.x;
        else if (c.max.x < v.max.x)
            offset.x = v.max.x - c.max.x;
    }
    if (m_vertical) {
        // Content shorter than the view rests at the top edge.
        if (c.Size().y <= v.Size().y || c.max.y < v.max.y)
            offset.y = v.max.y - c.max.y;
        else if (c.min.y > v.min.y)
            offset.y = v.min.y - c.min.y;
    }
    return offset;
}

glm::vec2 ScrollView::Overshoot() {
    // The sign is that of the pull, with y growing upwards: a left edge 30 right of the view's
    // gives x = +30, a top edge 40 below gives y = -40.
    return -CalculateOffset(glm::vec2(0.0f));
}

void ScrollView::SetContentPosition(glm::vec2 p) {
    RectTransform* content = Content();
    if (content == nullptr) return;
    glm::vec2 now = content->AnchoredPosition();
    if (!m_horizontal) p.x = now.x;
    if (!m_vertical) p.y = now.y;
    if (p == now) return;
    content->SetAnchoredPosition(p);
    onValueChanged.Invoke(NormalizedPosition());
}

glm::vec2 ScrollView::NormalizedPosition() {
    RectTransform* content = Content();
    RectTransform* viewport = Viewport();
    if (content == nullptr || viewport == nullptr) return {0.0f, 1.0f};
    Bounds c = ContentBounds(*content);
    Bounds v = ViewBounds(*viewport);
    glm::vec2 room = c.Size() - v.Size();
    glm::vec2 n{0.0f, 1.0f};
    // With a view from -600 to 0 and content from -900 to 100 in y, the room is 400 and n.y is 300
    // / 400 = 0.75. Content past an edge gives values outside 0..1.
    if (room.x > 0.0f) n.x = (v.min.x - c.min.x) / room.x;
    if (room.y > 0.0f) n.y = (v.min.y - c.min.y) / room.y;
    return n;
}

void ScrollView::SetNormalizedPosition(glm::vec2 n) {
    RectTransform* content = Content();
    RectTransform* viewport = Viewport();
    if (content == nullptr || viewport == nullptr) return;
    Bounds c = ContentBounds(*content);
    Bounds v = ViewBounds(*viewport);
    glm::vec2 room = glm::max(c.Size() - v.Size(), glm::vec2(0.0f));
    // Where the content's minimum corner must be for the asked position.
    glm::vec2 wantMin = v.min - n * room;
    glm::vec2 pos = content->AnchoredPosition() + (wantMin - c.min);
    StopMovement();
    SetContentPosition(pos);
}

void ScrollView::ScrollBy(glm::vec2 delta) {
    RectTransform* content = Content();
    if (content == nullptr) return;
    glm::vec2 pos = content->AnchoredPosition() + delta;
    // Only Clamped is corrected at once; Elastic content may land past an edge, and UIStep springs
    // it back.
    if (m_movement == MovementType::Clamped) pos += CalculateOffset(pos - content->AnchoredPosition());
    SetContentPosition(pos);
}

glm::vec2 ScrollView::ScreenToViewportLocal(ScreenPoint p) {
    RectTransform* viewport = Viewport();
    if (viewport == nullptr) return glm::vec2(0.0f);
    return viewport->ScreenToLocal(p).value_or(glm::vec2(0.0f));
}

void ScrollView::OnInitializePotentialDrag(const PointerEventData&) {
    // Sent at the press, before a drag is certain, so touching a coasting view stops it.
    m_velocity = glm::vec2(0.0f);
    m_springVelocity = glm::vec2(0.0f);
}

void ScrollView::OnBeginDrag(const PointerEventData& e) {
    RectTransform* content = Content();
    if (content == nullptr) return;
    m_dragging = true;
    // From the press, so the content stays under the finger (the drag threshold is not lost).
    m_dragStartLocal = ScreenToViewportLocal(e.pressPosition);
    m_contentStart = content->AnchoredPosition();
    m_prevPosition = m_contentStart;
    m_velocity = glm::vec2(0.0f);
}

void ScrollView::OnDrag(const PointerEventData& e) {
    RectTransform* content = Content();
    RectTransform* viewport = Viewport();
    if (!m_dragging || content == nullptr || viewport == nullptr) return;
    // Placed from the start of the drag, not by adding up deltas, so after a pull past an edge the
    // content meets the finger again.
    glm::vec2 pos = m_contentStart + (ScreenToViewportLocal(e.position) - m_dragStartLocal);
    glm::vec2 offset = CalculateOffset(pos - content->AnchoredPosition());
    // First back to the edge, then out again by the damped pull: 100 past the edge of a view of
    // 400 has offset -100, and subtracting RubberDelta's -48 leaves the content 48 past it.
    pos += offset;
    if (m_movement == MovementType::Elastic) {
        glm::vec2 view = ViewBounds(*viewport).Size();
        if (offset.x != 0.0f) pos.x -= RubberDelta(offset.x, view.x);
        if (offset.y != 0.0f) pos.y -= RubberDelta(offset.y, view.y);
    }
    SetContentPosition(pos);
}

void ScrollView::OnEndDrag(const PointerEventData&) {
    m_dragging = false;
}

void ScrollView::UIStep(float dt) {
    RectTransform* content = Content();
    if (content == nullptr || dt <= 0.0f) return;
    glm::vec2 pos = content->AnchoredPosition();
    if (!m_dragging) {
        glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
        glm::vec2 next = pos;
        for (int axis = 0; axis < 2; ++axis) {
            if ((axis == 0 && !m_horizontal) || (axis == 1 && !m_vertical)) continue;
            if (m_movement == MovementType::Elastic && offset[axis] != 0.0f) {
                float v = m_springVelocity[axis];
                next[axis] = SmoothDamp(pos[axis], pos[axis] + offset[axis], v, m_elasticity, dt);
                m_springVelocity[axis] = v;
                // The spring nears its target ever more slowly; the snap ends it, and with it the
                // onValueChanged calls.
                if (std::abs(next[axis] - (pos[axis] + offset[axis])) < 0.01f) {
                    next[axis] = pos[axis] + offset[axis];
                    m_springVelocity[axis] = 0.0f;
                }
                m_velocity[axis] = 0.0f;
            } else if (m_inertia) {
                // The power of dt makes the slowdown independent of the frame rate: with 0.135, a
                // speed of 1000 is about 367 after half a second, in one step or thirty.
                m_velocity[axis] *= std::pow(m_decelerationRate, dt);
                if (std::abs(m_velocity[axis]) < 1.0f) m_velocity[axis] = 0.0f;
                next[axis] += m_velocity[axis] * dt;
            } else {
                m_velocity[axis] = 0.0f;
            }
        }
        if (m_movement == MovementType::Clamped) {
            glm::vec2 clamp = CalculateOffset(next - pos);
            next += clamp;
            if (clamp.x != 0.0f) m_velocity.x = 0.0f;
            if (clamp.y != 0.0f) m_velocity.y = 0.0f;
        }
        if (next != pos) SetContentPosition(next);
    } else if (m_inertia) {
        // OnDrag has already moved the content here. Blending in a share of dt * 10 (0.16 at 16
        // ms) evens out jerky input and lets the speed fade when the finger rests before lifting.
        glm::vec2 speed = (pos - m_prevPosition) / dt;
        m_velocity = glm::mix(m_velocity, speed, std::min(1.0f, dt * 10.0f));
    }
    m_prevPosition = content->AnchoredPosition();
}

void ScrollView::OnEnable() {
    UISystem::Get().AddStepper(this);
}

void ScrollView::OnDisable() {
    UISystem::Get().RemoveStepper(this);
    // Forget drops this object as drag target, so OnEndDrag will not come; without clearing
    // m_dragging here, UIStep would still treat the view as held when it is enabled again.
    UISystem::Get().Forget(&gameObject());
    m_dragging = false;
    m_velocity = glm::vec2(0.0f);
}

} // namespace engine::ui
