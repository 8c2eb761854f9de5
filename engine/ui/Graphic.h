// The base of every interface element that draws and can be hit by the pointer: images and labels.
#pragma once

#include "engine/render/RenderTypes.h"
#include "engine/scene/Component.h"
#include "engine/ui/UITypes.h"

namespace engine {
class Batch2D;
} // namespace engine

namespace engine::ui {

class RectTransform;

/// A graphic is something the player sees on a canvas and can tap: a picture, a text. It has a colour
/// (multiplied by a tint that buttons use for their pressed and hovered looks) and decides whether the
/// pointer can hit it (`raycastTarget`). Its object needs a RectTransform; a graphic without one neither
/// draws nor is hit.
///
/// Template keys: "color" ("#rrggbb[aa]" or [r, g, b, a]), "raycastTarget" (bool, default true).
class Graphic : public Component {
  public:
    bool Load(const nlohmann::json& data) override;

    Color GetColor() const { return m_color; }
    void SetColor(Color c) { m_color = c; }
    /// Only the alpha of the colour.
    void SetAlpha(float a) { m_color.a = a; }
    /// A multiplier that state transitions set (buttons); the authored colour stays as it is.
    Color Tint() const { return m_tint; }
    void SetTint(Color tint) { m_tint = tint; }

    bool RaycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool v) { m_raycastTarget = v; }

    RectTransform* Rect() const;

    /// Whether a local point (y up, the element's own space) hits the graphic; the rectangle by default.
    /// Filled images refine it.
    virtual bool HitTestLocal(glm::vec2 local) const;
    /// Adds the graphic's quads to the batch. `state.toScreen` maps local points to screen pixels.
    virtual void Draw(Batch2D& batch, const UIDrawState& state) = 0;

  protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;
    /// The colour to draw with: colour x tint, alpha times the group alpha.
    Color DrawColor(const UIDrawState& state) const;

  private:
    Color m_color = Color::White();
    Color m_tint = Color::White();
    bool m_raycastTarget = true;
};

} // namespace engine::ui
