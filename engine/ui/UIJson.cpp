/*
 * Reads typed values out of a JSON node into a component's fields. The readers share one path:
 * look up the key, check the JSON type, and only then write `out`, so a field keeps its default on
 * a missing or wrong value. A missing key is silent, while a wrong value, null included, goes
 * through Warn to the log.
 */
#include "engine/ui/UIJson.h"

#include "engine/core/Log.h"

namespace engine::ui::json {

void Warn(std::string_view kind, const char* key, std::string_view what) {
    // Gives, for example: ScrollView: "inertia" is not true or false, kept the default.
    LogWarning(std::string(kind) + ": \"" + key + "\" " + std::string(what));
}

bool Read(const nlohmann::json& data, const char* key, float& out, std::string_view kind) {
    auto it = data.find(key);
    if (it == data.end()) return false;
    if (!it->is_number()) {
        Warn(kind, key, "is not a number, kept the default");
        return false;
    }
    out = it->get<float>();
    return true;
}

bool Read(const nlohmann::json& data, const char* key, int& out, std::string_view kind) {
    auto it = data.find(key);
    if (it == data.end()) return false;
    // Stricter than the float reader: the parser stores 3.0 as a floating-point number, so it is
    // refused here, while the float reader takes 3 as well.
    if (!it->is_number_integer()) {
        Warn(kind, key, "is not a whole number, kept the default");
        return false;
    }
    out = it->get<int>();
    return true;
}

bool Read(const nlohmann::json& data, const char* key, bool& out, std::string_view kind) {
    auto it = data.find(key);
    if (it == data.end()) return false;
    if (!it->is_boolean()) {
        Warn(kind, key, "is not true or false, kept the default");
        return false;
    }
    out = it->get<bool>();
    return true;
}

bool Read(const nlohmann::json& data, const char* key, std::string& out, std::string_view kind) {
    auto it = data.find(key);
    if (it == data.end()) return false;
    if (!it->is_string()) {
        Warn(kind, key, "is not a text, kept the default");
        return false;
    }
    out = it->get<std::string>();
    return true;
}

namespace {
template <int N> bool ReadNumbers(const nlohmann::json& v, float* out) {
    // The length must match exactly, and the elements are checked before the first is written, so
    // a failed call leaves `out` untouched.
    if (!v.is_array() || v.size() != N) return false;
    for (int i = 0; i < N; ++i)
        if (!v[i].is_number()) return false;
    for (int i = 0; i < N; ++i)
        out[i] = v[i].get<float>();
    return true;
}
} // namespace

bool Read(const nlohmann::json& data, const char* key, glm::vec2& out, std::string_view kind) {
    auto it = data.find(key);
    if (it == data.end()) return false;
    float v[2];
    if (!ReadNumbers<2>(*it, v)) {
        Warn(kind, key, "is not [x, y], kept the default");
        return false;
    }
    out = {v[0], v[1]};
    return true;
}

bool Read(const nlohmann::json& data, const char* key, glm::vec4& out, std::string_view kind) {
    auto it = data.find(key);
    if (it == data.end()) return false;
    float v[4];
    if (!ReadNumbers<4>(*it, v)) {
        Warn(kind, key, "is not a list of four numbers, kept the default");
        return false;
    }
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

bool Read(const nlohmann::json& data, const char* key, Color& out, std::string_view kind) {
    auto it = data.find(key);
    if (it == data.end()) return false;
    if (it->is_string()) {
        // Text that does not parse as a colour falls through to the shared warning below.
        if (auto c = Color::Parse(it->get<std::string>())) {
            out = *c;
            return true;
        }
    } else if (float v[4]; ReadNumbers<4>(*it, v)) {
        out = {v[0], v[1], v[2], v[3]};
        return true;
    } else if (ReadNumbers<3>(*it, v)) {
        // Three numbers mean an opaque colour: [1, 0.5, 0] becomes (1, 0.5, 0, 1).
        out = {v[0], v[1], v[2], 1.0f};
        return true;
    }
    Warn(kind, key, "is not a colour (\"#rrggbb\" or [r, g, b, a]), kept the default");
    return false;
}

} // namespace engine::ui::json
