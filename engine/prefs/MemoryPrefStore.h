// A preference store that lives in memory only: the default store and the one tests use.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/StringHash.h"
#include "engine/prefs/PrefStore.h"
#include "engine/prefs/PrefValue.h"

namespace engine {

/// Keeps every value in a hash map. EndFrame and SaveAll have nothing to write. SqlitePrefStore builds on it
/// as its read cache.
class MemoryPrefStore : public PrefStore {
  public:
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    void SetInt(std::string_view key, int value) override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    void SetFloat(std::string_view key, float value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    void SetString(std::string_view key, std::string_view value) override;

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    void EndFrame() override {}
    void SaveAll() override {}

    /// The number of keys stored.
    size_t Size() const { return m_values.size(); }

  protected:
    using ValueMap = StringMap<PrefValue>;

    const PrefValue* Find(std::string_view key) const;
    template <typename T>
    const T* FindAs(std::string_view key) const;
    /// Stores a value; derived stores call it and then record the change.
    void Put(std::string_view key, PrefValue value);
    ValueMap& Values() { return m_values; }

  private:
    ValueMap m_values;
};

} // namespace engine
