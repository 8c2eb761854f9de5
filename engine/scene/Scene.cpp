#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {

Scene& Scene::Instance() {
    // Never taken apart: at exit the objects would be freed after the services and registries their
    // components talk to on the way out; the system takes the memory back anyway.
    static Scene* scene = new Scene();
    return *scene;
}

Scene::Scene() : m_root(std::make_unique<GameObject>("Scene")) {}

Scene::~Scene() {
    // Free the tree while the lists that its objects unregister from still exist.
    m_root.reset();
}

void Scene::ForgetDestroyed(GameObject* object) {
    auto drop = [object](std::vector<GameObject*>& list) {
        list.erase(std::remove(list.begin(), list.end(), object), list.end());
    };
    drop(m_pendingDestroy);
    drop(m_collecting);
}

void Scene::CollectDestroyed() {
    m_collecting.swap(m_pendingDestroy);
    // An object below another destroyed one goes with its ancestor; only the tops are freed here, and the
    // tops are disjoint subtrees.
    for (GameObject*& o : m_collecting) {
        if (o->m_parent && o->m_parent->m_destroyed) {
            o->m_pendingCollect = false;
            o = nullptr;
        }
    }
    for (size_t i = 0; i < m_collecting.size(); ++i) {
        GameObject* o = m_collecting[i];
        if (!o) continue;
        o->m_pendingCollect = false;
        m_collecting[i] = nullptr;
        o->RunOnDestroy();
        if (o->m_parent) o->Detach(); // the returned owner frees the subtree here
    }
    m_collecting.clear();
}

void Scene::Clear() {
    for (int i = 0; i < m_root->ChildCount(); ++i)
        m_root->GetChild(i)->Destroy();
    CollectDestroyed();
}

} // namespace engine
