// A scene object: a named node of the scene tree with a transform, components and ordered children.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class Template;

/// Every thing in the scene, from a boat model to a path anchor or a window, is a GameObject. An object
/// has a name, its own active flag (it is active in the hierarchy only when it and all its ancestors are),
/// a layer (0..31, used by cameras and ray-casters), one Transform, its components and an ordered list of
/// children that it owns: destroying an object destroys its subtree.
///
/// Objects are created under a parent (the scene root when none is given) and are looked up by path
/// ("Root/BG/btnClose") or by name anywhere below. Destroy is deferred: the object is deactivated and marked
/// at once, so loops over children stay valid, and it is freed when the scene collects destroyed objects at
/// the end of the frame (Scene::CollectDestroyed). Lookups skip destroyed objects.
class GameObject {
  public:
    /// A free-standing root object; the caller owns it. Most code uses Create instead.
    explicit GameObject(std::string name = "GameObject");
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    /// Makes a new active object as the last child of `parent` (of the scene root when null).
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    /// Deep copy of `original` (transform, active flags, layer, components through ComponentRegistry,
    /// children) as the last child of `parent` (scene root when null). The copy keeps the original's
    /// local placement and is named like it. Components whose kind is not registered are left out with a
    /// warning naming the object.
    static GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
    /// A new instance of a template under `parent` (the scene root when null); see Template::Instantiate.
    static GameObject* Instantiate(const Template& original, GameObject* parent = nullptr);

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) {
        m_name = std::move(name);
        ++s_hierarchyVersion; // paths through this object now lead elsewhere
    }

    /// The object's own flag.
    bool ActiveSelf() const { return m_activeSelf; }
    /// Active and every ancestor active (and not destroyed).
    bool ActiveInHierarchy() const { return m_activeInHierarchy; }
    /// Sets the own flag; components below that start or stop being live get OnEnable/OnDisable.
    void SetActive(bool active);

    int Layer() const { return m_layer; }
    void SetLayer(int layer);
    /// Sets the layer of this object and its whole subtree.
    void SetLayerRecursively(int layer);

    Transform& transform() { return m_transform; }
    const Transform& transform() const { return m_transform; }

    // Hierarchy.
    GameObject* Parent() const { return m_parent; }
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    /// Child by position (nullptr when out of range). Destroyed children keep their slot until collected.
    GameObject* GetChild(int index) const;
    /// Position among the parent's children (0 for a root).
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// Moves this object under `parent` (the scene root when null) as its last child. With
    /// `worldPositionStays` the world position, rotation and scale are kept; otherwise the local ones are.
    /// Refused (with a warning) when `parent` is this object or one of its descendants.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    bool IsChildOf(const GameObject& ancestor) const; ///< true also when ancestor is this object

    /// Descendant by a path of child names separated by '/', starting at the direct children: "A/B/C".
    /// The first matching child is taken at every step; nullptr when a step is missing. Inactive objects are
    /// found too.
    GameObject* Find(std::string_view path) const;
    /// First descendant (depth first, in child order) with this name; nullptr when none.
    GameObject* FindChildRecursive(std::string_view name) const;
    /// The path from the topmost ancestor below the scene root down to this object ("Pool/Boat(Clone)").
    std::string Path() const;

    /// Marks the object and its subtree destroyed and deactivates them now; they are freed (OnDestroy
    /// first) by Scene::CollectDestroyed. Destroying the scene root is refused.
    void Destroy();
    bool IsDestroyed() const { return m_destroyed; }

    // Components.
    template <class T, class... Args> T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        AttachComponent(std::move(owned));
        return raw;
    }
    /// Attaches a component made elsewhere (the template loader's path); returns it.
    Component* AttachComponent(std::unique_ptr<Component> component);
    /// Removes and frees a component of this object (OnDisable, OnDestroy first).
    void RemoveComponent(Component* component);

    /// First component of type T (or derived from it) on this object; nullptr when none.
    template <class T> T* GetComponent() const {
        // Views and the interface ask the same objects for the same kinds every frame: the last few answers
        // are remembered (also "none"), so that only a new question walks the components.
        const void* key = &kLookupKey<T>;
        for (int i = 0; i < m_lookupCount; ++i) {
            if (m_lookups[i].key == key) return static_cast<T*>(m_lookups[i].found);
        }
        T* found = nullptr;
        for (const auto& c : m_components) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                found = t;
                break;
            }
        }
        RememberLookup(key, found);
        return found;
    }
    /// First T on this object or below it (depth first); inactive objects only when asked.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (m_destroyed || (!includeInactive && !m_activeInHierarchy)) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : m_children) {
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    /// Appends every T on this object and below it to `out` (depth first, in child order); reuses the
    /// caller's vector, so a kept vector makes repeated calls allocation-free.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (m_destroyed || (!includeInactive && !m_activeInHierarchy)) return;
        for (const auto& c : m_components) {
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        for (const auto& child : m_children)
            child->GetComponentsInChildren<T>(out, includeInactive);
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren<T>(out, includeInactive);
        return out;
    }
    int ComponentCount() const { return static_cast<int>(m_components.size()); }

    /// Grows whenever an object is put under another, taken out, or gains or loses a component anywhere:
    /// what was worked out from the hierarchy (the interface's layout) is stale once it moved.
    static uint64_t HierarchyVersion() { return s_hierarchyVersion; }
    /// Grows whenever an object changes its place among its siblings (SetSiblingIndex). With
    /// HierarchyVersion it tells when sibling indices worked out before may have changed.
    static uint64_t SiblingOrderVersion() { return s_siblingOrderVersion; }
    Component* GetComponentAt(int index) const;

  private:
    friend class Scene;
    friend class Template;
    /// One address per component kind, to tell the remembered lookups apart.
    template <class T> static inline constexpr char kLookupKey = 0;
    struct Lookup {
        const void* key = nullptr;
        void* found = nullptr;
    };
    static constexpr int kLookups = 4;
    void RememberLookup(const void* key, void* found) const {
        if (m_lookupCount < kLookups) {
            m_lookups[m_lookupCount++] = {key, found};
        } else {
            m_lookups[m_nextLookup] = {key, found};
            m_nextLookup = static_cast<unsigned char>((m_nextLookup + 1) % kLookups);
        }
    }
    /// Components came or went: every remembered answer may be wrong now.
    void ForgetLookups() { m_lookupCount = 0; }
    /// Copies `original` under `parent`, then sets the copy's own active flag to `active`, so that every
    /// component of the copy sees OnEnable only once the whole tree exists.
    static GameObject* CloneInto(const GameObject& original, GameObject* parent, bool active);
    void RefreshActive(bool parentActive);
    void MarkDestroyed();
    void SetComponentsLive(bool live);
    std::unique_ptr<GameObject> Detach();
    void AdoptChild(std::unique_ptr<GameObject> child);
    void RunOnDestroy();
    void CloneContentsFrom(const GameObject& original);

    std::string m_name;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    bool m_destroyed = false;
    bool m_pendingCollect = false; ///< listed in the scene's destroyed objects
    int m_layer = 0;
    Transform m_transform;
    GameObject* m_parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    static inline uint64_t s_hierarchyVersion = 0;
    static inline uint64_t s_siblingOrderVersion = 0;
    mutable Lookup m_lookups[kLookups];
    mutable int m_lookupCount = 0;
    mutable unsigned char m_nextLookup = 0;
};

} // namespace engine
