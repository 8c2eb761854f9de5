/*
 * Turns pointer events and interactability into one of four looks, and taps into click calls. The
 * pointer handlers only set the pressed and hovered flags, and UIStep derives the wanted state
 * from them and hands changes to ApplyState, which tints or scales. While enabled, the button is
 * registered with UISystem as a stepper, so a change in a canvas group above shows without a
 * pointer event.
 */
#include "engine/ui/Button.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIJson.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

// Copies the authored settings only: click listeners, current state, pointer flags and rest scale
// start at their defaults in the copy. A new setting must be added to this list by hand.
Button::Button(const Button& other)
    : Component(other), PointerHandler(other), UIStepper(other), m_interactable(other.m_interactable),
      m_transition(other.m_transition), m_targetPath(other.m_targetPath), m_normal(other.m_normal),
      m_highlighted(other.m_highlighted), m_pressed(other.m_pressed), m_disabled(other.m_disabled),
      m_pressedScale(other.m_pressedScale) {}

bool Button::Load(const nlohmann::json& data) {
    json::Read(data, "interactable", m_interactable, "Button");
    json::ReadEnum(
        data, "transition", m_transition, "Button",
        {{"none", Transition::None}, {"color", Transition::ColorTint}, {"scale", Transition::Scale}});
    json::Read(data, "target", m_targetPath, "Button");
    json::Read(data, "normalColor", m_normal, "Button");
    json::Read(data, "highlightedColor", m_highlighted, "Button");
    json::Read(data, "pressedColor", m_pressed, "Button");
    json::Read(data, "disabledColor", m_disabled, "Button");
    json::Read(data, "pressedScale", m_pressedScale, "Button");
    return true;
}

// Dropping the held press keeps a later re-enable from returning to the pressed look. The look
// itself changes at the next UIStep.
void Button::SetInteractable(bool v) {
    m_interactable = v;
    if (!v) m_pressedNow = false;
}

bool Button::IsInteractable() const {
    return m_interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

void Button::SetColors(Color normal, Color highlighted, Color pressed, Color disabled) {
    m_normal = normal;
    m_highlighted = highlighted;
    m_pressed = pressed;
    m_disabled = disabled;
}

Graphic* Button::TargetGraphic() const {
    if (m_targetPath.empty()) return gameObject().GetComponent<Graphic>();
    GameObject* target = gameObject().Find(m_targetPath);
    return target != nullptr ? target->GetComponent<Graphic>() : nullptr;
}

bool Button::Click() {
    if (!IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

void Button::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    m_pressedNow = true;
    ApplyState(State::Pressed);
}

void Button::OnPointerUp(const PointerEventData&) {
    m_pressedNow = false;
    UIStep(0.0f);
}

void Button::OnPointerClick(const PointerEventData&) {
    Click();
}

void Button::OnPointerEnter(const PointerEventData&) {
    m_hovered = true;
    UIStep(0.0f);
}

void Button::OnPointerExit(const PointerEventData&) {
    m_hovered = false;
    UIStep(0.0f);
}

void Button::OnPressCanceled(const PointerEventData&) {
    m_pressedNow = false;
    UIStep(0.0f);
}

// The order of the tests is the priority: disabled beats pressed, which beats hovered.
void Button::UIStep(float) {
    State want = !IsInteractable() ? State::Disabled
                 : m_pressedNow    ? State::Pressed
                 : m_hovered       ? State::Highlighted
                                   : State::Normal;
    if (want != m_state) ApplyState(want);
}

void Button::ApplyState(State s) {
    const State before = m_state;
    m_state = s;
    switch (m_transition) {
    case Transition::None:
        break;
    case Transition::ColorTint:
        if (Graphic* g = TargetGraphic()) {
            g->SetTint(s == State::Normal        ? m_normal
                       : s == State::Highlighted ? m_highlighted
                       : s == State::Pressed     ? m_pressed
                                                 : m_disabled);
        }
        break;
    case Transition::Scale:
        // The rest scale is taken only on entering Pressed; taking it again while squeezed would
        // shrink the button further with each press. With a rest scale of 2 and a factor of 0.92,
        // the press shows 1.84 and leaving restores 2.
        if (s == State::Pressed && before != State::Pressed) {
            m_restScale = transform().LocalScale();
            transform().SetLocalScale(m_restScale * m_pressedScale);
        } else if (s != State::Pressed && before == State::Pressed) {
            transform().SetLocalScale(m_restScale);
        }
        break;
    }
}

void Button::OnEnable() {
    UISystem::Get().AddStepper(this);
    UIStep(0.0f);
}

void Button::OnDisable() {
    UISystem::Get().RemoveStepper(this);
    UISystem::Get().Forget(&gameObject());
    m_pressedNow = false;
    m_hovered = false;
    // Leaving Pressed here puts the rest scale back. It bypasses UIStep, whose choice depends on
    // IsActiveAndEnabled.
    if (m_state == State::Pressed) ApplyState(State::Normal);
}

} // namespace engine::ui
