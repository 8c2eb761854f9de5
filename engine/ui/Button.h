// A button: a tappable element with pressed and hovered looks and click listeners.
#pragma once

#include <string>

#include "engine/render/RenderTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UIEvent.h"

namespace engine::ui {

class Graphic;

/// A button reacts to a tap on any graphic of its object or below it (its background image, its caption)
/// and calls its click listeners. While pressed, hovered or disabled it shows so, by tinting its target
/// graphic (`ColorTint`) or by scaling its object (`Scale`, a press squeeze). A button that is not
/// interactable, or lies in a canvas group that is not, ignores clicks and shows its disabled tint.
///
/// Template keys: "interactable", "transition" ("none", "color", "scale"), "target" (path of the graphic
/// to tint, relative to the button; its own graphic by default), "normalColor", "highlightedColor",
/// "pressedColor", "disabledColor", "pressedScale".
class Button : public Component, public PointerHandler, public UIStepper {
  public:
    enum class Transition { None, ColorTint, Scale };
    enum class State { Normal, Highlighted, Pressed, Disabled };

    Button() = default;
    Button(const Button& other);
    bool Load(const nlohmann::json& data) override;

    UIEvent<> onClick;

    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool v);
    /// Interactable and no canvas group above says otherwise, and the object is active.
    bool IsInteractable() const;

    Transition GetTransition() const { return m_transition; }
    void SetTransition(Transition t) { m_transition = t; }
    void SetColors(Color normal, Color highlighted, Color pressed, Color disabled);
    void SetPressedScale(float s) { m_pressedScale = s; }
    /// The graphic tinted by the ColorTint transition.
    Graphic* TargetGraphic() const;

    State CurrentState() const { return m_state; }
    /// Calls the click listeners as a tap would (only when interactable); true when it did.
    bool Click();

    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;
    void OnPointerClick(const PointerEventData&) override;
    void OnPointerEnter(const PointerEventData&) override;
    void OnPointerExit(const PointerEventData&) override;
    void OnPressCanceled(const PointerEventData&) override;
    void UIStep(float dt) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void ApplyState(State s);

    bool m_interactable = true;
    Transition m_transition = Transition::ColorTint;
    std::string m_targetPath;
    Color m_normal = Color::White();
    Color m_highlighted{0.96f, 0.96f, 0.96f, 1.0f};
    Color m_pressed{0.78f, 0.78f, 0.78f, 1.0f};
    Color m_disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float m_pressedScale = 0.92f;

    State m_state = State::Normal;
    bool m_pressedNow = false;
    bool m_hovered = false;
    Vec3 m_restScale{1.0f};
};

} // namespace engine::ui
