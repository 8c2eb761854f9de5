/*
 * Hands out scene objects by template name and takes them back for reuse. GetGO looks first in the
 * idle lists, then in the cached templates, then at a template Prepare has begun reading, and only
 * then loads the prefab whole. Recycle fills the idle lists under the object's current name, so an
 * object renamed while in use is filed under its new name.
 */
#include "game/frame/ObjectPool.h"

#include "engine/scene/BakedTemplate.h"
#include "engine/scene/Math.h"
#include "game/frame/LocalAssetMgr.h"

void ObjectPool::Init() {
    if (poolTrans == nullptr) poolTrans = engine::GameObject::Create("Pool");
}

engine::GameObject* ObjectPool::GetGO(std::string_view path, std::string_view prefabName,
                                      engine::GameObject* parentTrans, bool isResetPos) {
    Init();
    const std::string_view name = prefabName;
    m_key.assign(name).append("(Clone)");
    // Init ran above, so the fallback parent exists even on the first request.
    engine::GameObject* parent = parentTrans != nullptr ? parentTrans : poolTrans;

    engine::GameObject* go = nullptr;
    auto idle = poolDic.find(m_key);
    if (idle != poolDic.end() && !idle->second.empty()) {
        go = idle->second.front();
        idle->second.erase(idle->second.begin());
        go->SetParent(parent, false);
    } else {
        // The cache key is the bare name without the path, so a prefab name must stand for one
        // template whatever its folder.
        auto cached = GODic.find(name);
        if (cached == GODic.end()) {
            // A template read ahead in part is finished now.
            if (auto reading = m_reading.find(name); reading != m_reading.end()) {
                // The reader is moved out first because erasing the entry destroys whatever it
                // still holds.
                auto reader = std::move(reading->second);
                m_reading.erase(reading);
                while (!reader->Step(1 << 20)) {
                }
                if (auto ready = reader->Take()) cached = GODic.emplace(std::string(name), std::move(ready)).first;
            }
        }
        if (cached == GODic.end()) {
            auto loaded = LocalAssetMgr::Instance().Load_Prefab(
                path.empty() ? std::string(name) : std::string(path) + "/" + std::string(name));
            // Nothing is remembered for a template that failed: the next request tries to load it again.
            if (!loaded) return nullptr;
            cached = GODic.emplace(std::string(name), std::move(loaded)).first;
        }
        go = cached->second->Instantiate(parent);
    }
    // An idle object waits under its name: it has it already.
    if (go->Name() != m_key) go->SetName(m_key);
    if (isResetPos) {
        // Done after parenting, so zero is relative to the new parent; scale is left as it was.
        go->transform().SetLocalPosition(engine::Vec3(0.0f));
        go->transform().SetLocalEulerAngles(engine::Vec3(0.0f));
    }
    go->SetActive(true);
    return go;
}

// Call it once a frame until it returns true. True means there is no more slicing to do, not that
// the template loaded: if Take gives nothing, GetGO still tries the whole load.
bool ObjectPool::Prepare(std::string_view path, std::string_view prefabName, int nodes) {
    if (GODic.find(prefabName) != GODic.end()) return true;
    auto reading = m_reading.find(prefabName);
    if (reading == m_reading.end()) {
        const std::string name(prefabName);
        const std::string resource = LocalAssetMgr::PrefabResource(path.empty() ? name : std::string(path) + "/" + name);
        auto bytes = engine::BakedTemplate::Read(resource);
        if (!bytes) return true;
        reading = m_reading.emplace(name, std::make_unique<engine::Template::Reader>(resource, std::move(*bytes))).first;
    }
    if (!reading->second->Step(nodes)) return false;
    auto ready = reading->second->Take();
    m_reading.erase(reading);
    if (ready) GODic.emplace(std::string(prefabName), std::move(ready));
    return true;
}

engine::GameObject* ObjectPool::Recycle(engine::GameObject* o, bool isResetParent) {
    if (o == nullptr) return nullptr;
    // No check for duplicates is made, so recycle an object once per GetGO.
    poolDic[o->Name()].push_back(o);
    if (isResetParent) {
        Init();
        o->SetParent(poolTrans, false);
    }
    o->SetActive(false);
    return o;
}

void ObjectPool::Clear() {
    // These are plain pointers; poolTrans is kept, so Init does not create a second parking
    // object.
    poolDic.clear();
    GODic.clear();
    m_reading.clear();
}

size_t ObjectPool::IdleCount(std::string_view key) const {
    auto it = poolDic.find(key);
    return it == poolDic.end() ? 0 : it->second.size();
}
