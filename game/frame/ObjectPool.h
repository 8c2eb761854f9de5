// The pool of scene objects, keyed by the template they were made from.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/StringHash.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/frame/Singleton.h"

/// Fish, ships, boats, visitors, gates and floor models come and go every few seconds; their scene objects
/// are parked here instead of being destroyed, and every template is loaded from resources once. An instance
/// of template N is named "N(Clone)", which is also its key, so it always returns to its own template's list.
/// Idle objects sit, inactive, under the scene object "Pool".
class ObjectPool : public Singleton<ObjectPool> {
  public:
    /// Creates the parking object "Pool" (once, during start-up).
    void Init();

    /// An active instance of `prefabName` under `parentTrans` (the parking object when null): an idle one
    /// when there is one, else a new one from the cached template, else the template is loaded from
    /// "Prefab/" + path + "/" + name (path empty: "Prefab/" + name). With isResetPos its local position and
    /// rotation are zeroed. Null when the template cannot be loaded.
    engine::GameObject* GetGO(std::string_view path, std::string_view prefabName,
                              engine::GameObject* parentTrans, bool isResetPos);
    engine::GameObject* Get(std::string_view prefabName, bool isResetPos) {
        return GetGO({}, prefabName, nullptr, isResetPos);
    }
    engine::GameObject* Get(std::string_view prefabName, engine::GameObject* parentTrans, bool isResetPos) {
        return GetGO({}, prefabName, parentTrans, isResetPos);
    }
    engine::GameObject* Get(std::string_view path, std::string_view prefabName,
                            engine::GameObject* parentTrans, bool isResetPos) {
        return GetGO(path, prefabName, parentTrans, isResetPos);
    }
    engine::GameObject* Get(std::string_view path, std::string_view prefabName, bool isResetPos) {
        return GetGO(path, prefabName, nullptr, isResetPos);
    }

    /// Reads template `prefabName` (found as GetGO finds it) a slice at a time ahead of its first use, up to
    /// `nodes` more of its objects a call: a factory's model is made ready over the frames of the closing
    /// curtain instead of in the one frame that shows it. True once the template is cached; also true when
    /// it cannot be read in slices (no baked form), in which case GetGO loads it whole as before.
    bool Prepare(std::string_view path, std::string_view prefabName, int nodes);

    /// Parks `o` in the list of its name, inactive; with isResetParent it also moves under "Pool".
    engine::GameObject* Recycle(engine::GameObject* o, bool isResetParent);

    engine::GameObject* GetTrans() const { return poolTrans; }
    engine::GameObject* PoolTrans() const { return poolTrans; }

    /// Forgets idle objects and cached templates (the objects are not destroyed).
    void Clear();

    /// How many idle objects wait under an instance name ("Boat(Clone)").
    size_t IdleCount(std::string_view key) const;

  private:
    engine::StringMap<std::vector<engine::GameObject*>> poolDic;
    engine::StringMap<std::unique_ptr<engine::Template>> GODic;
    std::string m_key; ///< the instance name being asked for, kept so that asking takes nothing from the heap
    /// Templates being read ahead by Prepare, by prefab name.
    engine::StringMap<std::unique_ptr<engine::Template::Reader>> m_reading;
    engine::GameObject* poolTrans = nullptr;
};
