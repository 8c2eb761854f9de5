/*
 * Loads the state of one scripted mission from the local store and writes it back on each change,
 * under a key built from its id.
 */
#include "game/progression/missions/MissionData.h"

#include <string>

#include "engine/core/Log.h"
#include "game/frame/LocalSave.h"

namespace {
std::string StateKey(int id) { return "MissionState_" + std::to_string(id); }
} // namespace

MissionData::MissionData(const RefMission* ref) : refMission(ref) {
    const int saved = LocalSave::GetInt(StateKey(ref->MissionId), 0);
    // Checked before the cast, since a number outside 0 to 2 matches no state: a saved 3 is logged
    // and m_state keeps its Idle default.
    if (saved < 0 || saved > static_cast<int>(MissionState::Complete)) {
        engine::LogWarning("MissionState_" + std::to_string(ref->MissionId) + " holds " + std::to_string(saved) +
                           ", read as idle");
        return;
    }
    m_state = static_cast<MissionState>(saved);
}

void MissionData::SetState(MissionState state) {
    m_state = state;
    LocalSave::SetInt(StateKey(refMission->MissionId), static_cast<int>(state));
}
