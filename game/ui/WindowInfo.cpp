/*
 * Copies a window's authored settings from its template into the component. An absent key leaves
 * the member's default in place, and Load returns true even after a bad value, which is at most
 * logged.
 */
#include "game/ui/WindowInfo.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/JsonMath.h"

namespace {

// Accepts a number or a member name. A number is cast first and kept only if IsDefined knows it; a
// number without a member, an unknown name or another JSON kind leaves out unchanged and logs a
// warning.
template <class E>
void ReadEnum(const nlohmann::json& data, const char* key, E& out) {
    auto it = data.find(key);
    if (it == data.end()) return;
    E value{};
    bool ok = false;
    if (it->is_number_integer()) {
        value = static_cast<E>(it->get<int>());
        ok = IsDefined(value);
    } else if (it->is_string()) {
        ok = TryParseEnum(it->get<std::string>(), value);
    }
    if (ok)
        out = value;
    else
        engine::LogWarning(std::string("WindowInfo: bad ") + key + " " + it->dump());
}

// An absent key counts as success; false means the key is there but could not be read as a vector.
bool ReadVec3(const nlohmann::json& data, const char* key, engine::Vec3& out) {
    auto it = data.find(key);
    return it == data.end() || engine::ReadVec3(*it, out);
}

} // namespace

bool WindowInfo::Load(const nlohmann::json& data) {
    Component::Load(data);
    ReadEnum(data, "windowType", windowType);
    ReadEnum(data, "openAnimType", openAnimType);
    ReadEnum(data, "closeAnimType", closeAnimType);
    if (auto it = data.find("animTime"); it != data.end() && it->is_number()) animTime = it->get<float>();
    if (auto it = data.find("closeOnEmpty"); it != data.end() && it->is_boolean()) closeOnEmpty = it->get<bool>();
    if (auto it = data.find("mask"); it != data.end() && it->is_boolean()) mask = it->get<bool>();
    if (auto it = data.find("group"); it != data.end() && it->is_number_integer()) group = it->get<int>();
    if (!ReadVec3(data, "defaultPos", defaultPos) || !ReadVec3(data, "openPos", openPos))
        engine::LogWarning("WindowInfo: a position is not [x, y, z]");
    return true;
}
