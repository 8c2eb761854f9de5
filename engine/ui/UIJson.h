// Reading the interface components' fields from their template nodes, with a warning for each bad value.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include "engine/render/RenderTypes.h"

namespace engine::ui::json {

// Each reader leaves `out` as it was when the key is absent, and also (after a warning naming the component
// kind and the key) when the value has the wrong shape. They return true when the key was read.
bool Read(const nlohmann::json& data, const char* key, float& out, std::string_view kind);
bool Read(const nlohmann::json& data, const char* key, int& out, std::string_view kind);
bool Read(const nlohmann::json& data, const char* key, bool& out, std::string_view kind);
bool Read(const nlohmann::json& data, const char* key, std::string& out, std::string_view kind);
bool Read(const nlohmann::json& data, const char* key, glm::vec2& out, std::string_view kind);
bool Read(const nlohmann::json& data, const char* key, glm::vec4& out, std::string_view kind);
/// "#rrggbb[aa]" (or the other forms Color::Parse reads) or [r, g, b] / [r, g, b, a] in 0..1.
bool Read(const nlohmann::json& data, const char* key, Color& out, std::string_view kind);

void Warn(std::string_view kind, const char* key, std::string_view what);

/// A value named by a word ("sliced", "radial").
template <class E>
bool ReadEnum(const nlohmann::json& data, const char* key, E& out, std::string_view kind,
              std::initializer_list<std::pair<const char*, E>> names) {
    auto it = data.find(key);
    if (it == data.end()) return false;
    if (it->is_string()) {
        const std::string& word = it->template get_ref<const std::string&>();
        for (const auto& [name, value] : names) {
            if (word == name) {
                out = value;
                return true;
            }
        }
    }
    std::string allowed;
    for (const auto& [name, value] : names)
        allowed += std::string(allowed.empty() ? "" : ", ") + name;
    Warn(kind, key, "is not one of " + allowed + ", kept the default");
    return false;
}

} // namespace engine::ui::json
