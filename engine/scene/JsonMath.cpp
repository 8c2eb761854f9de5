/*
 * Turns a three-number JSON array into a vector, checking size and element types before the one
 * write to `out`.
 */
#include "engine/scene/JsonMath.h"

#include <nlohmann/json.hpp>

namespace engine {

bool ReadVec3(const nlohmann::json& v, Vec3& out) {
    if (!v.is_array() || v.size() != 3) return false;
    for (size_t i = 0; i < 3; ++i) {
        if (!v[i].is_number()) return false;
    }
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
    return true;
}

} // namespace engine
