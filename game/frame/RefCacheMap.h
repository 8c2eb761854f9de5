// The map of one record class: records by key, walked in table order.
#pragma once

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

/// Records of one table, found by key in constant time and walked in the order their rows came. A later
/// record with an existing key replaces the earlier one in its place.
template <class K, class V> class RefCacheMap {
  public:
    using Entry = std::pair<K, std::unique_ptr<V>>;

    const V* Find(const K& key) const {
        auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : m_entries[it->second].second.get();
    }
    bool Contains(const K& key) const { return m_index.count(key) != 0; }

    void Set(const K& key, std::unique_ptr<V> value) {
        auto [it, added] = m_index.emplace(key, m_entries.size());
        if (added) {
            m_entries.emplace_back(key, std::move(value));
        } else {
            m_entries[it->second].second = std::move(value);
        }
    }

    void Clear() {
        m_entries.clear();
        m_index.clear();
    }
    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }

    /// Table order: `for (const auto& [key, record] : RefFloor::cacheMap)`.
    auto begin() const { return m_entries.cbegin(); }
    auto end() const { return m_entries.cend(); }

  private:
    std::vector<Entry> m_entries;
    std::unordered_map<K, size_t> m_index;
};
