/*
 * Runs a state machine whose states play clips on the object and its children. Load or
 * SetController installs a controller, and Step then advances the time, fires the events passed,
 * writes the pose and takes at most one transition. Transitions and outside callers both change
 * state through CrossFade, which restarts the time and records where a fade begins. In unseen
 * frames Step only notes the placement it would have written, and WriteHeldPose writes it later,
 * before something depends on it. m_current points into the controller, so it must be set anew
 * whenever the controller changes.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationSystem.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
// One list shared by all animators, so a handler registered once serves every one of them.
std::vector<Animator::PropertyHandler>& Handlers() {
    static std::vector<Animator::PropertyHandler> handlers;
    return handlers;
}
std::string Text(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}
} // namespace

void Animator::AddPropertyHandler(PropertyHandler handler) {
    Handlers().push_back(std::move(handler));
}

// The comma expression writes the original's held placement before its base part is copied. The
// copy shares the controller and takes over the bools but starts in the default state. Triggers,
// listeners and the cached targets, which point at the original's objects, are not carried over.
Animator::Animator(const Animator& other)
    : Component((other.WriteHeldPose(), other)), m_controller(other.m_controller), m_controllerName(other.m_controllerName),
      m_unscaledTime(other.m_unscaledTime),
      m_state(other.m_controller ? other.m_controller->defaultState : ""), m_bools(other.m_bools) {
    StateChanged(FindState(m_state));
}

// Collects the transitions that can leave the current state, so TryTransitions need not compare
// names each frame. m_state must already hold the new name when this is called. Indexes are kept
// in written order, which makes the earlier transition win when several are ready.
void Animator::StateChanged(const State* state) {
    m_current = state;
    m_exits.clear();
    if (!m_controller) return;
    const auto& transitions = m_controller->transitions;
    for (size_t i = 0; i < transitions.size(); ++i) {
        const Transition& tr = transitions[i];
        const bool fromHere = tr.from.empty() || tr.from == "Any" || tr.from == m_state;
        // A transition from anywhere is left out while its target is already playing, or it would
        // restart that state again and again. In state Run, Any to Run is dropped, but a
        // transition written as Run to Run stays and restarts it.
        if (fromHere && !(tr.to == m_state && tr.from != m_state)) m_exits.push_back(static_cast<int>(i));
    }
}

// Reads clips, then states, then transitions, because each is checked against the names found
// before it. Entries that fail are skipped with a warning, and the returned controller is never
// null.
std::shared_ptr<Animator::Controller> Animator::ControllerFromJson(std::string_view name,
                                                                   const nlohmann::json& json) {
    auto c = std::make_shared<Controller>();
    const std::string where = "Animator '" + std::string(name) + "'";
    std::map<std::string, std::shared_ptr<const AnimationClip>> clips;
    if (auto it = json.find("clips"); it != json.end() && it->is_object()) {
        // The clip gets a prefixed name for its warnings, while the map keeps the bare name that
        // states use. ClipLength later strips the prefix again.
        for (const auto& [clipName, clipJson] : it->items())
            clips[clipName] = AnimationClip::FromJson(std::string(name) + "/" + clipName, clipJson);
    }
    if (auto it = json.find("states"); it != json.end() && it->is_array()) {
        for (const auto& s : *it) {
            State state;
            state.name = Text(s, "name");
            if (state.name.empty()) {
                LogWarning(where + ": a state has no name, skipped");
                continue;
            }
            // A state that names no clip plays the one with its own name.
            const std::string clip =
                s.contains("clip") && s["clip"].is_string() ? s["clip"].get<std::string>() : state.name;
            // A state whose clip is not found is kept, so that transitions to it remain valid.
            if (auto found = clips.find(clip); found != clips.end())
                state.clip = found->second;
            else
                LogWarning(where + ", state '" + state.name + "': no clip '" + clip + "', it holds still");
            if (s.contains("speed") && s["speed"].is_number()) state.speed = s["speed"].get<float>();
            c->states.push_back(std::move(state));
        }
    }
    if (auto it = json.find("transitions"); it != json.end() && it->is_array()) {
        for (const auto& t : *it) {
            Transition tr;
            tr.from = Text(t, "from");
            tr.to = Text(t, "to");
            tr.trigger = Text(t, "trigger");
            tr.boolName = Text(t, "bool");
            if (t.contains("value") && t["value"].is_boolean()) tr.boolValue = t["value"].get<bool>();
            if (t.contains("exitTime") && t["exitTime"].is_number()) tr.exitTime = t["exitTime"].get<float>();
            if (t.contains("fade") && t["fade"].is_number()) tr.fade = t["fade"].get<float>();
            const bool toKnown = std::any_of(c->states.begin(), c->states.end(),
                                             [&](const State& s) { return s.name == tr.to; });
            // A negative exitTime means there is no time condition. A transition with no trigger,
            // bool or exitTime would be ready on every step, so it is refused.
            if (!toKnown || (tr.trigger.empty() && tr.boolName.empty() && tr.exitTime < 0.0f)) {
                LogWarning(where + ": a transition to '" + tr.to +
                           "' has no known state or no condition, skipped");
                continue;
            }
            c->transitions.push_back(std::move(tr));
        }
    }
    c->defaultState = Text(json, "default");
    // Only a missing default falls back to the first state. A default that names no state stays as
    // written, and FindState then returns null, which leaves the animator idle.
    if (c->defaultState.empty() && !c->states.empty()) c->defaultState = c->states.front().name;
    return c;
}

// A named controller is loaded from its own JSON. Without a name, the component's own node is read
// as the controller, with its clips, states and transitions inline. A controller that cannot be
// loaded is replaced by an empty one, so the component itself still loads.
bool Animator::Load(const nlohmann::json& data) {
    if (auto it = data.find("unscaledTime"); it != data.end() && it->is_boolean())
        m_unscaledTime = it->get<bool>();
    m_controllerName = Text(data, "controller");
    std::shared_ptr<Controller> controller;
    if (!m_controllerName.empty()) {
        auto json = LoadJson(m_controllerName);
        if (!json) {
            LogWarning("Animator: no controller '" + m_controllerName + "', the animator holds still");
            controller = std::make_shared<Controller>();
        } else {
            controller = ControllerFromJson(m_controllerName, *json);
        }
    } else {
        controller = ControllerFromJson("inline", data);
    }
    SetController(controller);
    return true;
}

// Null is accepted and leaves no current state. No pose is written here; the first Step does that,
// and m_fresh lets that step include events at the very start.
void Animator::SetController(std::shared_ptr<const Controller> controller) {
    m_controller = std::move(controller);
    m_state = m_controller ? m_controller->defaultState : "";
    StateChanged(FindState(m_state));
    m_time = 0.0f;
    m_fresh = true;
}

// The pointer refers into the controller's state list and is valid only while that controller is
// alive.
const Animator::State* Animator::FindState(std::string_view name) const {
    if (!m_controller) return nullptr;
    for (const State& s : m_controller->states)
        if (s.name == name) return &s;
    return nullptr;
}

bool Animator::Play(std::string_view state, float normalizedTime) {
    return CrossFade(state, 0.0f, normalizedTime);
}

// An unknown name returns false and leaves the current state playing. Naming the current state
// restarts it.
bool Animator::CrossFade(std::string_view name, float fade, float normalizedTime) {
    WriteHeldPose(); // the fade starts from the pose as it stands
    const State* s = FindState(name);
    if (s == nullptr) {
        LogWarning("Animator: no state '" + std::string(name) + "'");
        return false;
    }
    m_state = s->name;
    StateChanged(s);
    const float length = s->clip ? s->clip->length : 0.0f;
    // normalizedTime is a share of the clip: 0.5 in a clip of length 2 starts at 1. Negative
    // values start at 0, and a state without a clip stays at 0.
    m_time = std::max(0.0f, normalizedTime) * length;
    m_fresh = true;
    m_fade = 0.0f;
    m_fadeTime = fade > 0.0f ? fade : 0.0f;
    m_fadeFrom.clear();
    if (m_fadeTime > 0.0f && s->clip) {
        // Stores one start value per track of the new clip, so m_fadeFrom and the tracks share
        // their indexes. A missing target still gets an entry, otherwise the later ones would
        // shift. The values must be read before ApplyPose below overwrites them.
        for (const AnimTrack& t : s->clip->tracks) {
            GameObject* o = Target(t.path);
            m_fadeFrom.push_back(o != nullptr ? Read(*o, t.property) : Vec4(0.0f));
        }
    }
    // The new pose shows in this frame already.
    ApplyPose(*s, m_time, m_fadeTime > 0.0f ? 0.0f : 1.0f);
    return true;
}

// Drops pending triggers and restarts the default state without a fade. Bools keep their values.
void Animator::Rebind() {
    m_triggers.clear();
    if (m_controller && !m_controller->defaultState.empty()) Play(m_controller->defaultState);
}

GameObject* Animator::Target(const std::string& path) const {
    return path.empty() ? &gameObject() : gameObject().Find(path);
}

Vec4 Animator::Read(GameObject& o, AnimProperty property) const {
    const Transform& t = o.transform();
    switch (property) {
    case AnimProperty::Position:
        return Vec4(t.LocalPosition(), 0.0f);
    case AnimProperty::Rotation:
        return Vec4(t.LocalEulerAngles(), 0.0f);
    case AnimProperty::Scale:
        return Vec4(t.LocalScale(), 0.0f);
    case AnimProperty::Active:
        return Vec4(o.ActiveSelf() ? 1.0f : 0.0f);
    case AnimProperty::Alpha:
        // The property handlers only write, so the present alpha or colour cannot be read back. A
        // fade of either therefore starts from 1.
        return Vec4(1.0f);
    case AnimProperty::Color:
        return Vec4(1.0f);
    }
    return Vec4(0.0f);
}

void Animator::Write(GameObject& o, AnimProperty property, const Vec4& v) const {
    Transform& t = o.transform();
    switch (property) {
    case AnimProperty::Position:
        t.SetLocalPosition(Vec3(v));
        return;
    case AnimProperty::Rotation:
        t.SetLocalEulerAngles(Vec3(v));
        return;
    case AnimProperty::Scale:
        t.SetLocalScale(Vec3(v));
        return;
    case AnimProperty::Active: {
        // The animator's own object stays on: switching it off would stop the animator itself.
        if (&o != &gameObject()) o.SetActive(v.x >= 0.5f);
        return;
    }
    case AnimProperty::Alpha:
    case AnimProperty::Color:
        // Handlers are asked in the order they were registered, and the first to return true ends
        // the search. If none accepts the object, the value is dropped.
        for (const auto& h : Handlers())
            if (h(o, property, v)) return;
        return;
    }
}

// Writes the placement noted by the last unseen Step, and does nothing if there is none. It must
// run before m_current or m_fadeFrom changes, since the pose is worked out from both.
void Animator::WriteHeldPose() const {
    if (!m_poseHeld) return;
    m_poseHeld = false;
    if (m_current == nullptr || !m_current->clip) return;
    const auto& tracks = m_current->clip->tracks;
    for (size_t i = 0; i < tracks.size(); ++i) {
        const AnimProperty property = tracks[i].property;
        // Alpha, active and colour were already written during the unseen step, so only the
        // placement is outstanding.
        if (property != AnimProperty::Position && property != AnimProperty::Rotation &&
            property != AnimProperty::Scale)
            continue;
        GameObject* o = Target(tracks[i].path);
        if (o == nullptr) continue;
        Vec4 v = tracks[i].Sample(m_heldTime);
        // Blends from the fade's start value: from 10 to 20 at a blend of 0.25 gives 12.5.
        if (m_heldBlend < 1.0f && i < m_fadeFrom.size()) v = m_fadeFrom[i] + (v - m_fadeFrom[i]) * m_heldBlend;
        Write(*o, property, v);
    }
}

// Samples each track and writes it to its target. blend runs from 0, the values at the start of
// the fade, to 1, the clip alone. With placements false, position, rotation and scale are left
// out.
void Animator::ApplyPose(const State& state, float time, float blend, bool placements) {
    if (!state.clip) return;
    const auto& tracks = state.clip->tracks;
    // Looking targets up by path is repeated only when the state, the hierarchy version or the
    // track count differs from the last call. The cached pointers rely on the version changing
    // when objects are added, moved or removed. A path that is not found is cached as null and its
    // track skipped.
    if (m_targetsState != &state || m_targetsVersion != GameObject::HierarchyVersion() ||
        m_targets.size() != tracks.size()) {
        m_targets.resize(tracks.size());
        for (size_t i = 0; i < tracks.size(); ++i)
            m_targets[i] = Target(tracks[i].path);
        m_targetsState = &state;
        m_targetsVersion = GameObject::HierarchyVersion();
    }
    for (size_t i = 0; i < tracks.size(); ++i) {
        GameObject* o = m_targets[i];
        if (o == nullptr) continue;
        if (!placements && (tracks[i].property == AnimProperty::Position ||
                            tracks[i].property == AnimProperty::Rotation ||
                            tracks[i].property == AnimProperty::Scale))
            continue;
        Vec4 v = tracks[i].Sample(time);
        // Active is not blended, so a fade switches objects at once by the new clip's value.
        if (blend < 1.0f && i < m_fadeFrom.size() && tracks[i].property != AnimProperty::Active)
            v = m_fadeFrom[i] + (v - m_fadeFrom[i]) * blend;
        Write(*o, tracks[i].property, v);
    }
}

// Fires the events after from and up to and including to, so an event on the border of two steps
// fires once: steps 0 to 0.5 and 0.5 to 1 report an event at 0.5 in the first only. A fresh state
// also includes its start. When time runs backwards nothing fires.
void Animator::FireEvents(const State& state, float from, float to) {
    if (!state.clip || state.clip->events.empty() || !m_listeners || m_listeners->empty()) return;
    const AnimationClip& clip = *state.clip;
    auto fire = [&](float a, float b, bool includeStart) {
        for (const AnimEvent& e : clip.events) {
            if ((includeStart ? e.time >= a : e.time > a) && e.time <= b) {
                // Holding this pointer keeps the list alive while it is walked. A listener may add
                // or remove listeners, which installs a new list that applies from the next event
                // on.
                const std::shared_ptr<const Listeners> listeners = m_listeners;
                for (const auto& [handle, fn] : *listeners)
                    fn(e.name);
            }
        }
    };
    if (!clip.loop || clip.length <= 0.0f) {
        fire(from, to, m_fresh);
        return;
    }
    // A looping clip: every pass over the end starts again at 0.
    float a = from;
    bool first = m_fresh;
    while (to - a > 0.0f) {
        // Splits the step at each pass end and shifts each piece back into clip time. For length 2
        // and a step from 1.5 to 4.5 the pieces are 1.5 to 2, 0 to 2 and 0 to 0.5.
        float passEnd = (std::floor(a / clip.length) + 1.0f) * clip.length;
        // At a pass boundary a / length may round below the whole number: the pass must still move on.
        if (passEnd <= a) passEnd += clip.length;
        float b = std::min(to, passEnd);
        float base = passEnd - clip.length;
        fire(a - base, b - base, first);
        // A pass entered within this step includes its start, so an event at time 0 fires there.
        first = true;
        a = passEnd;
        if (b >= to) break;
    }
}

// The order matters: events come before the pose, so a state switched by a listener is the one
// posed, and transitions come last, so they see triggers and bools set by listeners in this step.
void Animator::Step(float dt, bool seen) {
    const State* s = m_current;
    if (s == nullptr) return;
    const float before = m_time;
    m_time += dt * s->speed;
    FireEvents(*s, before, m_time);
    m_fresh = false;
    s = m_current; // a listener may have switched state
    if (s == nullptr) return;
    float blend = 1.0f;
    if (m_fadeTime > 0.0f) {
        // The fade runs on dt alone, not on the state's speed. With a fade of 0.2, a step of 0.05
        // gives a blend of 0.25. Reaching 1 clears m_fadeTime, which ends the fade.
        m_fade += dt;
        blend = std::min(1.0f, m_fade / m_fadeTime);
        if (blend >= 1.0f) m_fadeTime = 0.0f;
    }
    float t = m_time;
    // Only the sampling time is wrapped; m_time keeps growing so that NormalizedTime can count
    // passes. With length 2, an m_time of 5 samples at 1.
    if (s->clip && s->clip->loop && s->clip->length > 0.0f) t = std::fmod(m_time, s->clip->length);
    // A seen step writes the full pose itself, so it also clears any placement held from earlier
    // frames.
    m_poseHeld = !seen;
    if (!seen) {
        m_heldTime = t;
        m_heldBlend = blend;
    }
    ApplyPose(*s, t, blend, seen);
    TryTransitions();
}

// Takes the first transition whose given conditions all hold, and returns true if there was one.
bool Animator::TryTransitions() {
    if (!m_controller) return false;
    // By index: taking a transition changes the state, and with it the list.
    for (size_t k = 0; k < m_exits.size(); ++k) {
        const Transition& tr = m_controller->transitions[static_cast<size_t>(m_exits[k])];
        bool go = true;
        if (!tr.trigger.empty()) go = go && IsTriggerSet(tr.trigger);
        if (!tr.boolName.empty()) go = go && GetBool(tr.boolName) == tr.boolValue;
        // In a looping clip, an exitTime of 2 waits for two full passes. A state without a clip
        // counts as finished, so an exitTime up to 1 is met at once.
        if (tr.exitTime >= 0.0f) go = go && NormalizedTime() >= tr.exitTime;
        if (!go) continue;
        // Only the transition taken uses up its trigger. A trigger that nothing takes stays set
        // until it is reset or Rebind clears it.
        if (!tr.trigger.empty()) ResetTrigger(tr.trigger);
        CrossFade(tr.to, tr.fade);
        return true;
    }
    return false;
}

// Setting a trigger that is still pending changes nothing, so two calls lead to one transition at
// most.
void Animator::SetTrigger(std::string_view name) {
    if (!IsTriggerSet(name)) m_triggers.emplace_back(name);
}
void Animator::ResetTrigger(std::string_view name) {
    std::erase(m_triggers, std::string(name));
}
bool Animator::IsTriggerSet(std::string_view name) const {
    return std::find(m_triggers.begin(), m_triggers.end(), name) != m_triggers.end();
}
void Animator::SetBool(std::string_view name, bool value) {
    m_bools[std::string(name)] = value;
}
// A bool that was never set reads as false, so a transition waiting for false can be taken without
// any SetBool.
bool Animator::GetBool(std::string_view name) const {
    auto it = m_bools.find(name);
    return it != m_bools.end() && it->second;
}

// The playing time at the state's speed, without its sign: a clip of length 2 at speed 0.5 takes
// 4. A state with speed 0 or no clip gives 0.
float Animator::CurrentStateLength() const {
    const State* s = m_current;
    if (s == nullptr || !s->clip || s->speed == 0.0f) return 0.0f;
    return s->clip->length / std::abs(s->speed);
}

// Not limited to 1: it goes on growing after the end of a clip and over the passes of a loop.
float Animator::NormalizedTime() const {
    const State* s = m_current;
    if (s == nullptr || !s->clip || s->clip->length <= 0.0f) return 1.0f;
    return m_time / s->clip->length;
}

// Adds up the clips whose name after the last slash matches, or all of them for an empty name.
// Only clips used by a state count, each once even if several states share it, and state speed is
// ignored.
float Animator::ClipLength(std::string_view clip) const {
    if (!m_controller) return 0.0f;
    float total = 0.0f;
    std::vector<const AnimationClip*> seen;
    for (const State& s : m_controller->states) {
        if (!s.clip || std::find(seen.begin(), seen.end(), s.clip.get()) != seen.end()) continue;
        const std::string& name = s.clip->name;
        const std::string leaf =
            name.substr(name.find_last_of('/') == std::string::npos ? 0 : name.find_last_of('/') + 1);
        if (clip.empty() || leaf == clip) {
            total += s.clip->length;
            seen.push_back(s.clip.get());
        }
    }
    return total;
}

// Builds a changed copy instead of editing the list, because FireEvents may be walking the old
// one. Handles count upwards and are not given out again after a removal.
int Animator::AddEventListener(EventListener listener) {
    auto next = m_listeners ? std::make_shared<Listeners>(*m_listeners) : std::make_shared<Listeners>();
    next->emplace_back(m_nextListener, std::move(listener));
    m_listeners = std::move(next);
    return m_nextListener++;
}

// An unknown handle leaves the list as it is. A listener removed during an event may still be
// called for that event.
void Animator::RemoveEventListener(int handle) {
    if (!m_listeners) return;
    auto next = std::make_shared<Listeners>(*m_listeners);
    if (std::erase_if(*next, [handle](const auto& l) { return l.first == handle; }) > 0)
        m_listeners = std::move(next);
}

// Does not restart the state, so an animator enabled again goes on from where it stopped.
void Animator::OnEnable() {
    AnimationSystem::Get().Add(this);
}
void Animator::OnDisable() {
    WriteHeldPose(); // a stopped animator leaves its last pose standing
    AnimationSystem::Get().Remove(this);
}

} // namespace engine
