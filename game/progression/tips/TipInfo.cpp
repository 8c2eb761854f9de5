/*
 * Joins key and id with an underscore: "TIP_GUIDE_KEY" and 3 give "TIP_GUIDE_KEY_3".
 */
#include "game/progression/tips/TipInfo.h"

std::string TipInfo::GetSaveKey(std::string_view key, int id) {
    return std::string(key) + "_" + std::to_string(id);
}
