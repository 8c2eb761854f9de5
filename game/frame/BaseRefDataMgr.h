// The loader routine shared by every balance table.
#pragma once

#include <cctype>
#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "game/frame/D2TableMgr.h"
#include "game/frame/LocalAssetMgr.h"
#include "game/frame/RefCacheMap.h"

/// Loads one record class's table into its map: the resource is "refdata/" + the class name without "Ref",
/// in lower case (RefCEOSkill: "refdata/ceoskill"). `pendings` counts tables requested and not yet parsed.
class BaseRefDataMgr {
  public:
    static inline int pendings = 0;

    /// The resource name of a record class: "RefFloor" -> "floor".
    static std::string ResourceName(std::string_view className) {
        std::string name(className.substr(className.size() >= 3 ? 3 : className.size()));
        for (char& c : name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return name;
    }

    template <class V> static engine::Routine Co_LoadGeneric(RefCacheMap<typename V::KeyType, V>& map) {
        ++pendings;
        const std::string name = ResourceName(V::ClassName);
        LocalAssetMgr::Instance().Load_RefData(name, [&map, &name](const std::optional<TextAsset>& res) {
            D2Table table = D2TableMgr::LoadTable(res, 2, 3);
            table.name = name; // a missing table still reports its end line by name
            if (D2TableMgr::LoadByTable<V>(map, table)) --pendings;
        });
        while (pendings > 0)
            co_await engine::NextFrame();
    }
};
