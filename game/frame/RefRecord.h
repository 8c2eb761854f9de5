// The per-class record map and key lookup shared by every record class.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Log.h"
#include "game/frame/RefBase.h"
#include "game/frame/RefCacheMap.h"

/// Gives a record class Self (keyed by K) its static `cacheMap` and `GetRef`. Self declares
/// `static constexpr std::string_view ClassName = "RefFloor";`.
template <class Self, class K> class RefRecord : public RefBase {
  public:
    using KeyType = K;

    static inline RefCacheMap<K, Self> cacheMap;

    /// The record under `key`, or null with the error line "error RefFloor key:12".
    static const Self* GetRef(const K& key) {
        if (const Self* found = cacheMap.Find(key)) return found;
        std::string line = "error ";
        line += Self::ClassName;
        line += " key:";
        if constexpr (std::is_arithmetic_v<K>) {
            line += std::to_string(key);
        } else {
            line += key;
        }
        engine::LogError(line);
        return nullptr;
    }

    std::string_view RefName() const override { return Self::ClassName; }
};
