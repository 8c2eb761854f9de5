#include "game/frame/ObjectPool.h"

#include "engine/scene/Math.h"
#include "game/frame/LocalAssetMgr.h"

void ObjectPool::Init() {
    if (poolTrans == nullptr) poolTrans = engine::GameObject::Create("Pool");
}

engine::GameObject* ObjectPool::GetGO(std::string_view path, std::string_view prefabName,
                                      engine::GameObject* parentTrans, bool isResetPos) {
    Init();
    const std::string name(prefabName);
    std::string key = name + "(Clone)";
    engine::GameObject* parent = parentTrans != nullptr ? parentTrans : poolTrans;

    engine::GameObject* go = nullptr;
    auto idle = poolDic.find(key);
    if (idle != poolDic.end() && !idle->second.empty()) {
        go = idle->second.front();
        idle->second.erase(idle->second.begin());
        go->SetParent(parent, false);
    } else {
        auto cached = GODic.find(name);
        if (cached == GODic.end()) {
            auto loaded =
                LocalAssetMgr::Instance().Load_Prefab(path.empty() ? name : std::string(path) + "/" + name);
            // Nothing is remembered for a template that failed: the next request tries to load it again.
            if (!loaded) return nullptr;
            cached = GODic.emplace(name, std::move(loaded)).first;
        }
        go = cached->second->Instantiate(parent);
    }
    go->SetName(std::move(key));
    if (isResetPos) {
        go->transform().SetLocalPosition(engine::Vec3(0.0f));
        go->transform().SetLocalEulerAngles(engine::Vec3(0.0f));
    }
    go->SetActive(true);
    return go;
}

engine::GameObject* ObjectPool::Recycle(engine::GameObject* o, bool isResetParent) {
    if (o == nullptr) return nullptr;
    poolDic[o->Name()].push_back(o);
    if (isResetParent) {
        Init();
        o->SetParent(poolTrans, false);
    }
    o->SetActive(false);
    return o;
}

void ObjectPool::Clear() {
    poolDic.clear();
    GODic.clear();
}

size_t ObjectPool::IdleCount(std::string_view key) const {
    auto it = poolDic.find(std::string(key));
    return it == poolDic.end() ? 0 : it->second.size();
}
