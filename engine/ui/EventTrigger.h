// Raw pointer events of an element: down, up, click, hold, enter and exit, for code to listen to.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UIEvent.h"

namespace engine::ui {

/// An event trigger hands the pointer's events on one element to listeners: a coin that is collected when
/// the finger passes over it (enter), a floor button that repeats while held (hold), a panel that reacts to
/// any touch (down). Hold fires once the pointer has stayed down for `holdTime` seconds without dragging,
/// and again every `holdRepeat` seconds when that is above 0; a release after a hold still clicks.
///
/// Template keys: "holdTime" (seconds, default 0.5), "holdRepeat" (seconds, default 0: once).
class EventTrigger : public Component, public PointerHandler {
  public:
    using Event = UIEvent<const PointerEventData&>;

    EventTrigger() = default;
    EventTrigger(const EventTrigger& other);
    bool Load(const nlohmann::json& data) override;

    Event onDown;
    Event onUp;
    Event onClick;
    Event onHold;
    Event onEnter;
    Event onExit;

    float HoldTime() const { return m_holdTime; }
    void SetHoldTime(float seconds) { m_holdTime = seconds; }
    float HoldRepeat() const { return m_holdRepeat; }
    void SetHoldRepeat(float seconds) { m_holdRepeat = seconds; }

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerClick(const PointerEventData& e) override;
    void OnPointerEnter(const PointerEventData& e) override;
    void OnPointerExit(const PointerEventData& e) override;
    void OnPointerHeld(const PointerEventData& e, float dt) override;
    void OnPressCanceled(const PointerEventData& e) override;

  protected:
    void OnDisable() override;

  private:
    float m_holdTime = 0.5f;
    float m_holdRepeat = 0.0f;
    bool m_pressed = false;
    float m_nextHold = 0.0f; ///< held time at which hold fires next
};

} // namespace engine::ui
