// The one scene: the root of every live object, scene-wide lookups and the end-of-frame collection.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {

/// The scene holds every object of the running game under one root node (named "Scene", never
/// destroyed, always active). Objects created without a parent land under the root. The scene finds the
/// first component of a type anywhere, which is how the game's scene-component managers find their one
/// instance, and frees destroyed objects once per frame.
class Scene {
  public:
    static Scene& Instance();

    GameObject& Root() { return *m_root; }

    /// Object by path from the root ("Pool/Boat(Clone)"); nullptr when missing.
    GameObject* Find(std::string_view path) const { return m_root->Find(path); }
    /// First T in the whole scene (depth first); only active objects unless asked.
    template <class T> T* FindObjectOfType(bool includeInactive = false) const {
        return m_root->GetComponentInChildren<T>(includeInactive);
    }
    template <class T> void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
        m_root->GetComponentsInChildren<T>(out, includeInactive);
    }

    /// Frees every object destroyed since the last call (OnDestroy runs first, children before parents).
    /// The frame driver calls it once at the end of every frame.
    void CollectDestroyed();
    /// Destroys and frees every object under the root, the ones made at start-up included (the pool's
    /// parking object, path data): for tests and shutdown, never for a world reset.
    void Clear();

  private:
    friend class GameObject;
    Scene();
    ~Scene();
    void NoteDestroyed(GameObject* object) { m_pendingDestroy.push_back(object); }
    void ForgetDestroyed(GameObject* object);
    std::unique_ptr<GameObject> m_root;
    std::vector<GameObject*> m_pendingDestroy;
    std::vector<GameObject*> m_collecting; ///< kept between frames so that collecting does not allocate
};

} // namespace engine
