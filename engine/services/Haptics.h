// The phone's vibration motor, played by named presets.
#pragma once

#include <functional>

namespace engine {

enum class HapticPreset { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, Rigid, Soft };

const char* HapticPresetName(HapticPreset preset);

/// The haptics of the device. On the desktop there is no motor: the platform may attach a player (a rumble,
/// a log line); the service counts what was played so tests can check a tap was given.
class Haptics {
public:
    static Haptics& Get();

    void Play(HapticPreset preset);
    void SetPlayer(std::function<void(HapticPreset)> player) { m_player = std::move(player); }

    int PlayCount() const { return m_count; }
    HapticPreset Last() const { return m_last; }
    void Reset() { *this = Haptics{}; }

private:
    std::function<void(HapticPreset)> m_player;
    int m_count = 0;
    HapticPreset m_last = HapticPreset::Selection;
};

} // namespace engine
