// The animator: named animation states played from keyframe clips, switched by triggers, bools and time.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/scene/Component.h"

namespace engine {

/// An animator plays one state at a time on its object and the objects below it: a toast's "Show" and
/// "Close", a machine's "Idle" and "Work". Each state plays a clip; transitions move to another state when a
/// trigger is set ("Close"), a bool has a value, or the state has played to its exit time. Clip events are
/// announced to listeners as the time passes them (also when a frame jumps over several).
///
/// The states, clips and transitions are authored as JSON, either inline in the template's component node or
/// in a controller resource named by "controller" (e.g. "Anim/MsgTip"):
///
///     {"default": "Show",
///      "states": [{"name": "Show", "clip": "Show"}, {"name": "Close", "clip": "Close", "speed": 1}],
///      "transitions": [{"from": "Show", "to": "Close", "trigger": "Close", "fade": 0.1},
///                      {"from": "Any", "to": "Hit", "trigger": "Hit"},
///                      {"from": "Close", "to": "Gone", "exitTime": 1.0},
///                      {"from": "Idle", "to": "Work", "bool": "Working", "value": true}],
///      "clips": {"Show": {...AnimationClip...}, "Close": {...}}}
///
/// Triggers stay set until a transition uses them. The animator is stepped by the AnimationSystem each frame
/// (scaled time unless "unscaledTime" is true).
class Animator : public Component {
  public:
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
        float speed = 1.0f;
    };
    struct Transition {
        std::string from; ///< "Any" or empty: from every state
        std::string to;
        std::string trigger;
        std::string boolName;
        bool boolValue = true;
        float exitTime = -1.0f; ///< normalised time of the state at which to go on; below 0: not by time
        float fade = 0.0f;
    };
    struct Controller {
        std::string defaultState;
        std::vector<State> states;
        std::vector<Transition> transitions;
    };

    /// Applies alpha and colour tracks for the modules that show things; returns true when it handled the
    /// object. Handlers are asked in the order they were added.
    using PropertyHandler = std::function<bool(GameObject& object, AnimProperty property, const Vec4& value)>;
    static void AddPropertyHandler(PropertyHandler handler);

    Animator() = default;
    Animator(const Animator& other);
    bool Load(const nlohmann::json& data) override;
    /// Replaces the states (for animators made in code).
    void SetController(std::shared_ptr<const Controller> controller);
    /// Reads a controller from its JSON form; warnings name `name` for every bad part.
    static std::shared_ptr<Controller> ControllerFromJson(std::string_view name, const nlohmann::json& json);

    /// Starts a state now at a normalised time (0 = its start); false when there is no such state.
    bool Play(std::string_view state, float normalizedTime = 0.0f);
    /// Blends from the current pose into a state over `fade` seconds.
    bool CrossFade(std::string_view state, float fade, float normalizedTime = 0.0f);
    /// Back to the default state at its start, triggers cleared.
    void Rebind();
    /// Advances by `dt` seconds: events, pose, transitions. While nobody looks (`seen` false: a headless
    /// fast-forward) the pose's placements are kept back and written when something needs them: a fade that
    /// starts from the pose, the animator stopping, a copy, or the next step that is seen. Switching objects on
    /// and off, events and transitions happen as always.
    void Step(float dt, bool seen = true);
    /// Writes a pose kept back by unseen steps (nothing when there is none).
    void WriteHeldPose() const;

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    const std::string& CurrentState() const { return m_state; }
    bool IsInState(std::string_view name) const { return m_state == name; }
    bool HasState(std::string_view name) const { return FindState(name) != nullptr; }
    /// Seconds the current state's clip lasts at its speed (0 for none).
    float CurrentStateLength() const;
    /// Time in the current state as a fraction of its length (it passes 1 on looping clips).
    float NormalizedTime() const;
    /// The summed length of the clips named `clip` (of all clips when empty).
    float ClipLength(std::string_view clip) const;

    bool UnscaledTime() const { return m_unscaledTime; }
    void SetUnscaledTime(bool v) { m_unscaledTime = v; }

    using EventListener = std::function<void(const std::string& event)>;
    int AddEventListener(EventListener listener);
    void RemoveEventListener(int handle);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    const State* FindState(std::string_view name) const;
    void ApplyPose(const State& state, float time, float blend, bool placements = true);
    void FireEvents(const State& state, float from, float to);
    bool TryTransitions();
    GameObject* Target(const std::string& path) const;
    Vec4 Read(GameObject& object, AnimProperty property) const;
    void Write(GameObject& object, AnimProperty property, const Vec4& value) const;

    std::shared_ptr<const Controller> m_controller;
    std::string m_controllerName;
    bool m_unscaledTime = false;
    std::string m_state;
    /// The state named `m_state` in the controller (none when it has no such state); every step reads it.
    const State* m_current = nullptr;
    /// The controller's transitions that may leave `m_state` (from it or from any state, and not into it from
    /// elsewhere), by index in their order: every step tries them.
    std::vector<int> m_exits;
    /// `m_state` was set: finds its state and the transitions out of it.
    void StateChanged(const State* state);
    float m_time = 0.0f;
    bool m_fresh = true; ///< the state has not been stepped yet: events at its start still fire
    float m_fade = 0.0f, m_fadeTime = 0.0f;
    std::vector<Vec4> m_fadeFrom; ///< per track of the current state, the pose when the fade began
    /// The placements of the last unseen step, not written yet: its clip time and fade.
    mutable bool m_poseHeld = false;
    float m_heldTime = 0.0f, m_heldBlend = 1.0f;
    /// The objects the tracks of `m_targetsState` move, found by path once and kept while the hierarchy
    /// stays as it was (paths are looked up again after any object came, went or moved).
    std::vector<GameObject*> m_targets;
    const State* m_targetsState = nullptr;
    uint64_t m_targetsVersion = 0;
    std::vector<std::string> m_triggers;
    std::map<std::string, bool, std::less<>> m_bools;
    using Listeners = std::vector<std::pair<int, EventListener>>;
    /// Replaced, never changed, on adding or removing: an event's calls hold the list they began with, so a
    /// listener may remove itself, and firing copies nothing.
    std::shared_ptr<const Listeners> m_listeners;
    int m_nextListener = 1;
};

} // namespace engine
