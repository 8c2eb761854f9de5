// Reading the effect components' numbers, ranges and colours from their template nodes.
#pragma once

#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

namespace engine::animjson {

// Each leaves `out` unchanged when the key is absent, and warns (naming the kind and the key) when it has
// the wrong shape. A range may be written as one number (both ends) or [min, max].
void Read(const nlohmann::json& data, const char* key, float& out, std::string_view kind);
void Read(const nlohmann::json& data, const char* key, int& out, std::string_view kind);
void Read(const nlohmann::json& data, const char* key, bool& out, std::string_view kind);
void Read(const nlohmann::json& data, const char* key, std::string& out, std::string_view kind);
void ReadRange(const nlohmann::json& data, const char* key, glm::vec2& out, std::string_view kind);
/// [r, g, b] or [r, g, b, a], 0..1.
void ReadColor(const nlohmann::json& data, const char* key, glm::vec4& out, std::string_view kind);

} // namespace engine::animjson
