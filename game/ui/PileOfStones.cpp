/*
 * Loads boat poses from template data into TranDatas in array order, which matters because
 * NewFloorWindow picks a pose by its position in the list.
 */
#include "game/ui/PileOfStones.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/JsonMath.h"

namespace {
// A missing key counts as success and leaves the default in out; only a value that is present but
// unreadable gives false.
bool ReadVec3(const nlohmann::json& node, const char* key, engine::Vec3& out) {
    auto it = node.find(key);
    return it == node.end() || engine::ReadVec3(*it, out);
}
} // namespace

bool PileOfStones::Load(const nlohmann::json& data) {
    auto it = data.find("TranDatas");
    if (it == data.end() || !it->is_array()) return true;
    for (const auto& node : *it) {
        TransData d;
        if (!node.is_object()) continue;
        if (auto n = node.find("Name"); n != node.end() && n->is_string()) d.Name = n->get<std::string>();
        // Reading stops at the first bad vector, so the later ones keep their defaults. The pose
        // is still stored.
        if (!ReadVec3(node, "LocalPos", d.LocalPos) || !ReadVec3(node, "LocalRotate", d.LocalRotate) ||
            !ReadVec3(node, "LocalScale", d.LocalScale))
            engine::LogWarning("PileOfStones: pose " + d.Name + " has a bad vector");
        TranDatas.push_back(std::move(d));
    }
    return true;
}
