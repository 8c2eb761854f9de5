// The base of every piece of behaviour or data attached to a scene object.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {

class GameObject;
class Transform;

/// A component is a small part attached to one scene object: a mesh renderer, a label, a spline, a
/// window of the game. It belongs to its object for life and is looked up on it by type
/// (GameObject::GetComponent<T>). Components have no per-frame callback: the game's driver steps what it
/// needs. The hooks tell a component when it starts or stops taking part in the scene:
/// OnEnable when it is enabled and its object becomes active in the hierarchy, OnDisable when either stops,
/// OnDestroy once, just before it is freed.
///
/// Component kinds that templates carry are registered in ComponentRegistry with a type name; a kind's
/// copy constructor (which copies the data and not the owner) is how a template instance gets its own copy.
class Component {
  public:
    virtual ~Component() = default;

    GameObject& gameObject() const { return *m_owner; }
    Transform& transform() const;
    /// False only before the component is attached to an object.
    bool Attached() const { return m_owner != nullptr; }

    bool Enabled() const { return m_enabled; }
    /// Enables or disables the component; fires OnEnable/OnDisable when its object is active in the
    /// hierarchy.
    void SetEnabled(bool enabled);
    /// Enabled and on an object that is active in the hierarchy (and not destroyed).
    bool IsActiveAndEnabled() const;

    /// Reads the component's authored fields from its template node ({"type": ..., ...}). Unknown keys are
    /// ignored; a malformed value logs a warning naming the object and keeps the default. Returns false when
    /// the data is unusable (the template then drops the component).
    virtual bool Load(const nlohmann::json& data);

  protected:
    Component() = default;
    /// Copies the component's data for a clone; the owner is set by the object it is added to.
    Component(const Component& other) : m_enabled(other.m_enabled) {}
    Component& operator=(const Component&) = delete;

    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// Runs once the component is attached to its owner (before any OnEnable), for a new component, a
    /// clone or one read from a template.
    virtual void OnAttach() {}

  private:
    friend class GameObject;
    GameObject* m_owner = nullptr;
    bool m_enabled = true;
    bool m_live = false; ///< OnEnable has run and OnDisable has not
};

} // namespace engine
