// The rectangle of an interface element: anchors in its parent, pivot, size and position.
#pragma once

#include <functional>
#include <optional>

#include <glm/vec2.hpp>

#include "engine/input/InputTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Component.h"
#include "engine/ui/UITypes.h"

namespace engine::ui {

class Canvas;

/// Every interface element (a panel, a button, a label) has a RectTransform: a rectangle placed inside the
/// rectangle of its parent. Anchors are fractions of the parent's rectangle (0,0 its bottom-left, 1,1 its
/// top-right); when the two anchors differ on an axis the element stretches with its parent on that axis.
/// `sizeDelta` is the size added to the anchors' span (the plain size when both anchors are equal),
/// `pivot` the point of the element (0..1) that sits at `anchoredPosition` from the anchor point.
///
/// Units are canvas units: a screen-space canvas is 750 units wide whatever the phone. The element's
/// position lives in its object's Transform (x, y of the local position, from the parent's pivot), so moving
/// the Transform (a tween, a drag) moves the element; layout only shifts it when the parent's rectangle or
/// the anchors change, so that anchoredPosition stays what it was.
///
/// Template keys: "anchorMin", "anchorMax", "pivot", "sizeDelta" (or "size"), "anchoredPosition" (or "pos"),
/// each a two-number array.
class RectTransform : public Component {
  public:
    RectTransform() = default;
    RectTransform(const RectTransform& other) = default;

    bool Load(const nlohmann::json& data) override;

    glm::vec2 AnchorMin() const { return m_anchorMin; }
    glm::vec2 AnchorMax() const { return m_anchorMax; }
    glm::vec2 Pivot() const { return m_pivot; }
    glm::vec2 SizeDelta() const { return m_sizeDelta; }
    void SetAnchorMin(glm::vec2 v);
    void SetAnchorMax(glm::vec2 v);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 v);
    void SetSizeDelta(glm::vec2 v);
    /// Sets the size on both axes (for stretched axes the sizeDelta that gives it).
    void SetSize(glm::vec2 size);
    /// Stretches over the whole parent: anchors 0..1, no size delta, centred.
    void StretchToParent();

    /// The pivot's offset from the anchor point, read from the Transform.
    glm::vec2 AnchoredPosition();
    void SetAnchoredPosition(glm::vec2 position);

    /// The rectangle in the element's own space (its pivot at 0, 0), after layout.
    UIRect Rect();
    glm::vec2 Size() { return Rect().Size(); }

    /// The parent's RectTransform, or nullptr at the top (a canvas).
    RectTransform* ParentRect() const;
    /// Grows with every change of an element's anchors, pivot or size: the interface lays itself out again
    /// only after such a change (or one of the hierarchy), not every frame.
    static uint64_t LayoutVersion() { return s_layoutVersion; }

    /// Recomputes this element's rectangle and position from its parent's rectangle. Layout runs top-down
    /// (Canvas::Layout); call it yourself only after changing a parent outside a frame.
    void ApplyLayout();
    /// Lays out this element and everything below it.
    void LayoutSubtree();
    /// For the element at the top of a canvas: its rectangle is set by the canvas, not by a parent.
    void SetRootRect(glm::vec2 size);

    // Screen conversions (through the canvas this element is drawn by).
    /// The nearest canvas at or above this element; nullptr when the element is on none.
    Canvas* GetCanvas() const;
    /// The element's corners on screen: bottom-left, top-left, top-right, bottom-right (screen pixels).
    bool ScreenCorners(ScreenPoint out[4]);
    /// The axis-aligned screen box of the element (screen pixels); none when it is on no canvas.
    std::optional<RectF> ScreenRect();
    /// A local point (y up) to screen pixels.
    std::optional<ScreenPoint> LocalToScreen(glm::vec2 local);
    /// A screen point to a local point of this element; none when it is on no canvas.
    std::optional<glm::vec2> ScreenToLocal(ScreenPoint screen);
    /// Whether the screen point falls inside the element's rectangle.
    bool ContainsScreenPoint(ScreenPoint screen);

  private:
    glm::vec2 AnchorReference(const UIRect& parentRect) const;
    /// Lays out the chain above first when this element was never laid out.
    void EnsureLaidOut();
    void KeepingPosition(const std::function<void()>& change);

    static inline uint64_t s_layoutVersion = 0;

    glm::vec2 m_anchorMin{0.5f, 0.5f};
    glm::vec2 m_anchorMax{0.5f, 0.5f};
    glm::vec2 m_pivot{0.5f, 0.5f};
    glm::vec2 m_sizeDelta{100.0f, 100.0f};
    /// The anchored position read from the template, applied at the first layout.
    std::optional<glm::vec2> m_pendingPosition{glm::vec2(0.0f)};
    UIRect m_rect{-50, -50, 100, 100};
    glm::vec2 m_anchorRef{0.0f}; ///< the anchor point in the parent's space at the last layout
    bool m_laidOut = false;
    bool m_root = false;
    glm::vec2 m_rootSize{0.0f};
};

} // namespace engine::ui
