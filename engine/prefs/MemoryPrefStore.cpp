#include "engine/prefs/MemoryPrefStore.h"

namespace engine {

// Every call is marked as a store call: a crash inside one may have left the map half changed, and the
// crash catcher must not walk it then.

const PrefValue* MemoryPrefStore::Find(std::string_view key) const {
    auto it = m_values.find(key);
    return it == m_values.end() ? nullptr : &it->second;
}

void MemoryPrefStore::Put(std::string_view key, PrefValue value) {
    auto it = m_values.find(key);
    if (it != m_values.end()) {
        it->second = std::move(value);
    } else {
        m_values.emplace(std::string(key), std::move(value));
    }
}

// The value under key when it is of kind T, else nullptr.
template <typename T>
const T* MemoryPrefStore::FindAs(std::string_view key) const {
    const PrefValue* v = Find(key);
    return v ? std::get_if<T>(v) : nullptr;
}

int MemoryPrefStore::GetInt(std::string_view key, int defaultValue) const {
    StoreCallScope scope;
    const int* i = FindAs<int>(key);
    return i ? *i : defaultValue;
}

void MemoryPrefStore::SetInt(std::string_view key, int value) {
    StoreCallScope scope;
    Put(key, value);
}

float MemoryPrefStore::GetFloat(std::string_view key, float defaultValue) const {
    StoreCallScope scope;
    const float* f = FindAs<float>(key);
    return f ? *f : defaultValue;
}

void MemoryPrefStore::SetFloat(std::string_view key, float value) {
    StoreCallScope scope;
    Put(key, value);
}

std::string MemoryPrefStore::GetString(std::string_view key, std::string_view defaultValue) const {
    StoreCallScope scope;
    const std::string* s = FindAs<std::string>(key);
    return s ? *s : std::string(defaultValue);
}

void MemoryPrefStore::SetString(std::string_view key, std::string_view value) {
    StoreCallScope scope;
    auto it = m_values.find(key);
    if (it != m_values.end()) {
        if (auto* s = std::get_if<std::string>(&it->second)) {
            s->assign(value); // reuses the text's buffer
        } else {
            it->second = std::string(value);
        }
    } else {
        m_values.emplace(std::string(key), std::string(value));
    }
}

bool MemoryPrefStore::HasKey(std::string_view key) const {
    StoreCallScope scope;
    return Find(key) != nullptr;
}

void MemoryPrefStore::DeleteKey(std::string_view key) {
    StoreCallScope scope;
    auto it = m_values.find(key);
    if (it != m_values.end()) m_values.erase(it);
}

void MemoryPrefStore::DeleteAll() {
    StoreCallScope scope;
    m_values.clear();
}

} // namespace engine
