/*
 * Passes pointer callbacks on to listeners and turns the running held time into hold events. A
 * press arms m_pressed and m_nextHold, OnPointerHeld compares against them, and a release, a
 * cancel or disabling disarms them.
 */
#include "engine/ui/EventTrigger.h"

#include <limits>

#include "engine/scene/GameObject.h"
#include "engine/ui/UIJson.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

// Listeners and press state are left out: a copy starts with empty events and unpressed.
EventTrigger::EventTrigger(const EventTrigger& other)
    : Component(other), PointerHandler(other), m_holdTime(other.m_holdTime),
      m_holdRepeat(other.m_holdRepeat) {}

bool EventTrigger::Load(const nlohmann::json& data) {
    json::Read(data, "holdTime", m_holdTime, "EventTrigger");
    json::Read(data, "holdRepeat", m_holdRepeat, "EventTrigger");
    return true;
}

void EventTrigger::OnPointerDown(const PointerEventData& e) {
    m_pressed = true;
    m_nextHold = m_holdTime;
    onDown.Invoke(e);
}

void EventTrigger::OnPointerUp(const PointerEventData& e) {
    m_pressed = false;
    onUp.Invoke(e);
}

void EventTrigger::OnPointerClick(const PointerEventData& e) {
    onClick.Invoke(e);
}
void EventTrigger::OnPointerEnter(const PointerEventData& e) {
    onEnter.Invoke(e);
}
void EventTrigger::OnPointerExit(const PointerEventData& e) {
    onExit.Invoke(e);
}

void EventTrigger::OnPointerHeld(const PointerEventData& e, float) {
    if (!m_pressed || e.heldTime < m_nextHold) return;
    // Steps from the old threshold, not from heldTime, so late frames don't shift the rhythm: 0.5
    // with repeat 0.2 falls due at 0.5, 0.7, 0.9.
    m_nextHold = m_holdRepeat > 0.0f ? m_nextHold + m_holdRepeat : std::numeric_limits<float>::infinity();
    onHold.Invoke(e);
}

void EventTrigger::OnPressCanceled(const PointerEventData&) {
    m_pressed = false;
}

void EventTrigger::OnDisable() {
    m_pressed = false;
    UISystem::Get().Forget(&gameObject());
}

} // namespace engine::ui
