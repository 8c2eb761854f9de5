/*
 * Copies single values from a template node into typed fields. Each reader looks the key up,
 * checks the JSON type before converting and assigns only when the check passes, so the caller's
 * default survives an absent or misshapen value. A node that is not an object reads as one with no
 * keys, because find then returns end.
 */
#include "engine/anim/AnimJson.h"

#include "engine/core/Log.h"

namespace engine::animjson {

namespace {
void Warn(std::string_view kind, const char* key, const char* what) {
    LogWarning(std::string(kind) + ": \"" + key + "\" " + what + ", kept the default");
}
} // namespace

void Read(const nlohmann::json& data, const char* key, float& out, std::string_view kind) {
    auto it = data.find(key);
    if (it == data.end()) return;
    if (it->is_number())
        out = it->get<float>();
    else
        Warn(kind, key, "is not a number");
}

void Read(const nlohmann::json& data, const char* key, int& out, std::string_view kind) {
    auto it = data.find(key);
    if (it == data.end()) return;
    // Judged by how the number is written: 3 is taken, while 3.0 parses as a float and is refused
    // with a warning.
    if (it->is_number_integer())
        out = it->get<int>();
    else
        Warn(kind, key, "is not a whole number");
}

void Read(const nlohmann::json& data, const char* key, bool& out, std::string_view kind) {
    auto it = data.find(key);
    if (it == data.end()) return;
    if (it->is_boolean())
        out = it->get<bool>();
    else
        Warn(kind, key, "is not true or false");
}

void Read(const nlohmann::json& data, const char* key, std::string& out, std::string_view kind) {
    auto it = data.find(key);
    if (it == data.end()) return;
    if (it->is_string())
        out = it->get<std::string>();
    else
        Warn(kind, key, "is not a text");
}

void ReadRange(const nlohmann::json& data, const char* key, glm::vec2& out, std::string_view kind) {
    auto it = data.find(key);
    if (it == data.end()) return;
    // One number fills both ends, so 2 becomes (2, 2). A pair keeps its written order; min is not
    // compared with max.
    if (it->is_number())
        out = glm::vec2(it->get<float>());
    else if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number())
        out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    else
        Warn(kind, key, "is not a number or [min, max]");
}

void ReadColor(const nlohmann::json& data, const char* key, glm::vec4& out, std::string_view kind) {
    auto it = data.find(key);
    if (it == data.end()) return;
    if (it->is_array() && (it->size() == 3 || it->size() == 4)) {
        // The elements are all checked before out is touched, so a wrong one cannot leave a
        // half-written colour.
        bool ok = true;
        for (const auto& v : *it)
            ok = ok && v.is_number();
        if (ok) {
            // Without a fourth number the alpha is 1, so [1, 0, 0] becomes (1, 0, 0, 1). Values
            // are stored without clamping.
            out = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(),
                   it->size() == 4 ? (*it)[3].get<float>() : 1.0f};
            return;
        }
    }
    Warn(kind, key, "is not [r, g, b] or [r, g, b, a]");
}

} // namespace engine::animjson
