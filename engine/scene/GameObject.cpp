/*
 * Keeps the tree of scene objects: each object owns its children and components, and points back
 * at its parent without owning it. An object enters a parent through AdoptChild and leaves it for
 * another through Detach, which raise s_hierarchyVersion. Active state runs downwards:
 * RefreshActive combines the parent's state with the object's own, and SetComponentsLive turns a
 * change into OnEnable or OnDisable calls. Destroy marks and switches off a subtree at once, but
 * leaves an object that has a parent in the tree and reports it to the Scene.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace engine {

GameObject::GameObject(std::string name) : m_name(std::move(name)), m_transform(*this) {}

GameObject::~GameObject() {
    // The flag is set only where Destroy reports the object, so this call pairs with that
    // NoteDestroyed.
    if (m_pendingCollect) Scene::Instance().ForgetDestroyed(this);
    // Children go first so that nothing below sees a half-freed parent.
    m_children.clear();
    ForgetLookups();
    m_components.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    auto owned = std::make_unique<GameObject>(std::move(name));
    // Taken before the move, which leaves owned null while the object keeps its address.
    GameObject* raw = owned.get();
    (parent ? parent : &Scene::Instance().Root())->AdoptChild(std::move(owned));
    return raw;
}

GameObject* GameObject::Instantiate(const GameObject& original, GameObject* parent) {
    return CloneInto(original, parent, original.m_activeSelf);
}

GameObject* GameObject::Instantiate(const Template& original, GameObject* parent) {
    return original.Instantiate(parent);
}

GameObject* GameObject::CloneInto(const GameObject& original, GameObject* parent, bool active) {
    auto owned = std::make_unique<GameObject>(original.m_name);
    GameObject* root = owned.get();
    // The copy is built switched off and switched on at the end, so that OnEnable sees a whole tree.
    root->m_activeSelf = false;
    root->m_activeInHierarchy = false;
    (parent ? parent : &Scene::Instance().Root())->AdoptChild(std::move(owned));
    root->CloneContentsFrom(original);
    // CloneContentsFrom has just copied the original's own switch. Without this reset
    // SetActive(true) would see no change and return, and the copy would stay dark.
    root->m_activeSelf = false;
    root->SetActive(active);
    return root;
}

void GameObject::CloneContentsFrom(const GameObject& original) {
    m_activeSelf = original.m_activeSelf;
    m_layer = original.m_layer;
    m_transform.CopyLocalFrom(original.m_transform);
    const ComponentRegistry& registry = ComponentRegistry::Instance();
    for (const auto& c : original.m_components) {
        if (auto copy = registry.Clone(*c)) {
            AttachComponent(std::move(copy));
        } else {
            const Component& kind = *c;
            LogWarning("Object '" + original.Path() + "': component " + typeid(kind).name() +
                       " is not a registered kind and is left out of the copy");
        }
    }
    for (const auto& child : original.m_children) {
        // A destroyed object can still sit in its parent's list, so it is left out of the copy.
        if (child->m_destroyed) continue;
        auto owned = std::make_unique<GameObject>(child->m_name);
        GameObject* raw = owned.get();
        // Set before AdoptChild, which works out the child's active state from it.
        raw->m_activeSelf = child->m_activeSelf;
        AdoptChild(std::move(owned));
        raw->CloneContentsFrom(*child);
    }
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    // An object without a parent counts as having an active one, so its own switch decides.
    RefreshActive(m_parent ? m_parent->m_activeInHierarchy : true);
}

void GameObject::RefreshActive(bool parentActive) {
    const bool now = parentActive && m_activeSelf && !m_destroyed;
    // An unchanged state ends the walk, since nothing below depends on anything else from here up.
    // With the parent off, switching a child on stops here and fires no hook; it comes alive when
    // the parent does.
    if (now == m_activeInHierarchy) return;
    m_activeInHierarchy = now;
    SetComponentsLive(now);
    // Indexing, not iterators: a hook may add children to this object.
    for (size_t i = 0; i < m_children.size(); ++i)
        m_children[i]->RefreshActive(now);
}

void GameObject::SetComponentsLive(bool live) {
    // Indexed, with the size read afresh each round, because a hook may attach components and make
    // the vector reallocate.
    for (size_t i = 0; i < m_components.size(); ++i) {
        Component* c = m_components[i].get();
        const bool want = live && c->m_enabled;
        if (want && !c->m_live) {
            // Changed before the hook runs, so a SetEnabled call from inside it does not fire the
            // same hook again.
            c->m_live = true;
            c->OnEnable();
        } else if (!want && c->m_live) {
            c->m_live = false;
            c->OnDisable();
        }
    }
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        LogWarning("Object '" + Path() + "': layer " + std::to_string(layer) + " is outside 0..31, kept " +
                   std::to_string(m_layer));
        return;
    }
    m_layer = layer;
}

void GameObject::SetLayerRecursively(int layer) {
    SetLayer(layer);
    // A different value means SetLayer refused the number. Stopping here gives one warning instead
    // of one for each object below.
    if (m_layer != layer) return;
    for (auto& child : m_children)
        child->SetLayerRecursively(layer);
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= static_cast<int>(m_children.size())) return nullptr;
    return m_children[static_cast<size_t>(index)].get();
}

int GameObject::SiblingIndex() const {
    if (!m_parent) return 0;
    const auto& siblings = m_parent->m_children;
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return static_cast<int>(i);
    }
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    if (!m_parent) return;
    auto& siblings = m_parent->m_children;
    const int from = SiblingIndex();
    // The index is the final position. In A B C D, moving B to 9 clamps to 3, the erase leaves A C
    // D, and inserting at 3 gives A C D B.
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) return;
    // The parent links stay as they are, so only the order counter is raised, not
    // s_hierarchyVersion.
    ++s_siblingOrderVersion;
    auto owned = std::move(siblings[static_cast<size_t>(from)]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(owned));
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    // Starts at the object itself, so an object counts as its own child. SetParent's test against
    // cycles relies on that.
    for (const GameObject* o = this; o; o = o->m_parent) {
        if (o == &ancestor) return true;
    }
    return false;
}

// Needs a parent, which SetParent checks before calling. The caller receives the ownership, and
// the object is in no list until it is adopted again.
std::unique_ptr<GameObject> GameObject::Detach() {
    ++s_hierarchyVersion;
    auto& siblings = m_parent->m_children;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
    // Moved out first: erasing the entry while it still owned the object would free it.
    std::unique_ptr<GameObject> owned = std::move(*it);
    siblings.erase(it);
    m_parent = nullptr;
    return owned;
}

void GameObject::AdoptChild(std::unique_ptr<GameObject> child) {
    GameObject* raw = child.get();
    ++s_hierarchyVersion;
    // The parent has to be set before the transform is marked and the active state refreshed.
    raw->m_parent = this;
    m_children.push_back(std::move(child));
    raw->m_transform.m_dirty = false; // force the walk below: the subtree's parent matrix changed
    raw->m_transform.MarkDirty();
    raw->RefreshActive(m_activeInHierarchy);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    GameObject* target = parent ? parent : &Scene::Instance().Root();
    // Also covers null for an object already under the scene root.
    if (target == m_parent) return;
    if (target->IsChildOf(*this)) {
        LogWarning("Object '" + Path() + "' cannot be put under itself or its own child '" + target->Path() +
                   "'");
        return;
    }
    if (!m_parent) {
        LogWarning("Object '" + m_name +
                   "' is a free-standing root owned by its creator and cannot be moved");
        return;
    }
    if (m_destroyed) return;
    Vec3 worldPos{0.0f};
    Quat worldRot{kQuatIdentity};
    Vec3 worldScale{1.0f};
    if (worldPositionStays) {
        // Read while the old parent is still in place, because these values depend on it.
        worldPos = m_transform.Position();
        worldRot = m_transform.Rotation();
        worldScale = m_transform.LossyScale();
    }
    auto owned = Detach();
    target->AdoptChild(std::move(owned));
    if (worldPositionStays) {
        const Vec3 parentScale = target->m_transform.LossyScale();
        // Keeps the division below from blowing up on a flattened parent. A world scale of 6 under
        // a parent scale of 2 gives a local 3; under 0 it gives 6.
        const auto safe = [](float s) { return std::abs(s) < 1e-12f ? 1.0f : s; };
        m_transform.SetPositionAndRotation(worldPos, worldRot);
        m_transform.SetLocalScale({worldScale.x / safe(parentScale.x), worldScale.y / safe(parentScale.y),
                                   worldScale.z / safe(parentScale.z)});
    }
}

namespace {
GameObject* FindDirectChild(const GameObject& parent, std::string_view name) {
    const int n = parent.ChildCount();
    for (int i = 0; i < n; ++i) {
        GameObject* c = parent.GetChild(i);
        // Destroyed objects are passed over, so a replacement with the same name is found at once.
        if (!c->IsDestroyed() && c->Name() == name) return c;
    }
    return nullptr;
}
} // namespace

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        // Without a slash the length is npos, which takes the whole rest as the last step.
        const std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (step.empty()) continue; // tolerate "A//B" and a trailing '/'
        at = FindDirectChild(*at, step);
        if (!at) return nullptr;
    }
    // An empty path, or one of slashes alone, never leaves the start and finds nothing.
    return at == this ? nullptr : const_cast<GameObject*>(at);
}

GameObject* GameObject::FindChildRecursive(std::string_view name) const {
    for (const auto& child : m_children) {
        if (child->m_destroyed) continue;
        if (child->m_name == name) return child.get();
        // Depth first: a match deep under the first child wins over a direct second child of that
        // name.
        if (GameObject* found = child->FindChildRecursive(name)) return found;
    }
    return nullptr;
}

std::string GameObject::Path() const {
    std::string path = m_name;
    // The scene root's name is left out of the path, while that of a free-standing root is kept.
    const GameObject* sceneRoot = &Scene::Instance().Root();
    for (const GameObject* p = m_parent; p && p != sceneRoot; p = p->m_parent)
        path = p->m_name + "/" + path;
    return path;
}

void GameObject::Destroy() {
    if (this == &Scene::Instance().Root()) {
        LogWarning("The scene root cannot be destroyed");
        return;
    }
    if (m_destroyed) return;
    // Marked before the switch-off, so OnDisable hooks already see the whole subtree as destroyed.
    MarkDestroyed();
    RefreshActive(false);
    if (m_parent) {
        // Only the top of the subtree is reported. A later Destroy on something below it returns
        // early, being marked already.
        m_pendingCollect = true;
        Scene::Instance().NoteDestroyed(this);
    } else {
        // A free-standing root is freed by whoever owns it; its components hear about it now.
        RunOnDestroy();
    }
}

void GameObject::MarkDestroyed() {
    m_destroyed = true;
    for (auto& child : m_children)
        child->MarkDestroyed();
}

void GameObject::RunOnDestroy() {
    // Children come first, so a component hears OnDestroy after those of the objects below it.
    for (size_t i = 0; i < m_children.size(); ++i)
        m_children[i]->RunOnDestroy();
    for (size_t i = 0; i < m_components.size(); ++i)
        m_components[i]->OnDestroy();
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    Component* raw = component.get();
    raw->m_owner = this;
    raw->m_live = false;
    ForgetLookups();
    ++s_hierarchyVersion;
    m_components.push_back(std::move(component));
    raw->OnAttach();
    // In an inactive object the component stays dormant until RefreshActive reaches it.
    if (m_activeInHierarchy && raw->m_enabled) {
        raw->m_live = true;
        raw->OnEnable();
    }
    return raw;
}

void GameObject::RemoveComponent(Component* component) {
    auto it = std::find_if(m_components.begin(), m_components.end(),
                           [component](const auto& c) { return c.get() == component; });
    if (it == m_components.end()) return;
    // Taken out of the list before the hooks run, so they no longer find it on the object. It
    // lives until this function returns, which keeps the pointer good through OnDisable and
    // OnDestroy.
    std::unique_ptr<Component> owned = std::move(*it);
    m_components.erase(it);
    ForgetLookups();
    ++s_hierarchyVersion;
    // A component that was not live skips OnDisable but still gets OnDestroy.
    if (owned->m_live) {
        owned->m_live = false;
        owned->OnDisable();
    }
    owned->OnDestroy();
}

Component* GameObject::GetComponentAt(int index) const {
    if (index < 0 || index >= static_cast<int>(m_components.size())) return nullptr;
    return m_components[static_cast<size_t>(index)].get();
}

} // namespace engine
