// A scroll view: content larger than its viewport, dragged by the finger, coasting and held in bounds.
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UIEvent.h"

namespace engine::ui {

class RectTransform;

/// A scroll view shows a part of its content (the rows of the upgrades list, the achievements) through
/// its viewport, and the player drags the content. Released with speed, the content coasts and slows down
/// (`decelerationRate`: the part of the speed left after one second). `Clamped` keeps the content inside
/// the viewport at all times; `Elastic` lets it be pulled past an edge and springs back (`elasticity`:
/// seconds to settle); `Unrestricted` has no bounds. The viewport usually carries a Mask.
///
/// The content is the object at `contentPath` (default "Viewport/Content"), the viewport the one at
/// `viewportPath` (default "Viewport"), both relative to the scroll view. Content moves by its anchored
/// position. Positions are normalised as 0..1 per axis: vertical 1 = top shown, horizontal 0 = left shown.
///
/// Template keys: "content", "viewport", "horizontal", "vertical", "movementType" ("clamped", "elastic",
/// "unrestricted"), "elasticity", "inertia", "decelerationRate", "wheelSensitivity".
class ScrollView : public Component, public PointerHandler, public UIStepper {
  public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    ScrollView() = default;
    ScrollView(const ScrollView& other);
    bool Load(const nlohmann::json& data) override;

    /// Called with the normalised position whenever the content moves.
    UIEvent<glm::vec2> onValueChanged;

    RectTransform* Content() const;
    RectTransform* Viewport() const;

    bool Horizontal() const { return m_horizontal; }
    void SetHorizontal(bool v) { m_horizontal = v; }
    bool Vertical() const { return m_vertical; }
    void SetVertical(bool v) { m_vertical = v; }
    MovementType GetMovementType() const { return m_movement; }
    void SetMovementType(MovementType m) { m_movement = m; }
    void SetInertia(bool v) { m_inertia = v; }
    void SetDecelerationRate(float r) { m_decelerationRate = r; }
    void SetElasticity(float e) { m_elasticity = e; }

    glm::vec2 NormalizedPosition();
    void SetNormalizedPosition(glm::vec2 p);
    /// Canvas units per second the content is coasting at.
    glm::vec2 Velocity() const { return m_velocity; }
    void StopMovement() { m_velocity = glm::vec2(0.0f); }
    bool Dragging() const { return m_dragging; }
    /// How far the content is past its bounds (0, 0 when inside): positive when it is pulled down/right.
    glm::vec2 Overshoot();
    /// Moves the content by canvas units (scroll wheel, code), with the bounds of the movement type.
    void ScrollBy(glm::vec2 delta);

    bool WantsPointer() const override { return false; }
    bool WantsDrag() const override { return true; }
    void OnInitializePotentialDrag(const PointerEventData& e) override;
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;
    void UIStep(float dt) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    /// How far the content would have to move to be inside its bounds.
    glm::vec2 CalculateOffset(glm::vec2 delta);
    void SetContentPosition(glm::vec2 p);
    glm::vec2 ScreenToViewportLocal(ScreenPoint p);

    std::string m_contentPath = "Viewport/Content";
    std::string m_viewportPath = "Viewport";
    bool m_horizontal = false;
    bool m_vertical = true;
    MovementType m_movement = MovementType::Elastic;
    float m_elasticity = 0.1f;
    bool m_inertia = true;
    float m_decelerationRate = 0.135f;
    float m_wheelSensitivity = 40.0f;

    bool m_dragging = false;
    glm::vec2 m_velocity{0.0f};
    glm::vec2 m_dragStartLocal{0.0f};
    glm::vec2 m_contentStart{0.0f};
    glm::vec2 m_prevPosition{0.0f};
    glm::vec2 m_springVelocity{0.0f};
};

} // namespace engine::ui
