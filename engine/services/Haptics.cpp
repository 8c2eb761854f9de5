/*
 * Counts and remembers each requested preset before handing it to the player, if one is attached.
 */
#include "engine/services/Haptics.h"

namespace engine {

const char* HapticPresetName(HapticPreset preset) {
    switch (preset) {
    case HapticPreset::Selection: return "Selection";
    case HapticPreset::Success: return "Success";
    case HapticPreset::Warning: return "Warning";
    case HapticPreset::Failure: return "Failure";
    case HapticPreset::LightImpact: return "LightImpact";
    case HapticPreset::MediumImpact: return "MediumImpact";
    case HapticPreset::HeavyImpact: return "HeavyImpact";
    case HapticPreset::Rigid: return "Rigid";
    case HapticPreset::Soft: return "Soft";
    }
    // Reached only by a value outside the enum; without a default case, compilers can warn when a
    // new preset is left out.
    return "?";
}

Haptics& Haptics::Get() {
    static Haptics haptics;
    return haptics;
}

void Haptics::Play(HapticPreset preset) {
    ++m_count;
    m_last = preset;
    if (m_player) m_player(preset);
}

} // namespace engine
