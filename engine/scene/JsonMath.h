// Reading vectors from template JSON, shared by the scene and the component kinds of other modules.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Math.h"

namespace engine {

/// Reads [x, y, z] into `out`; false (and `out` untouched) for anything else.
bool ReadVec3(const nlohmann::json& value, Vec3& out);

} // namespace engine
