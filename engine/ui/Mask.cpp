/*
 * Reads a mask's optional "enabled" switch, which stays on when absent.
 */
#include "engine/ui/Mask.h"

#include "engine/ui/UIJson.h"

namespace engine::ui {

bool Mask::Load(const nlohmann::json& data) {
    bool enabled = true;
    if (json::Read(data, "enabled", enabled, "Mask")) SetEnabled(enabled);
    return true;
}

} // namespace engine::ui
