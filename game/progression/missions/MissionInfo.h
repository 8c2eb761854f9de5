// One of the three mission slots: what it counts, how far it has come, and its reward in diamonds.
#pragma once

#include <string>

#include "game/frame/RefDataTypes.h"

class MissionData;

/// A slot of the mission panel. It holds a scripted mission of the table (its progress read from the shared
/// counter of its type) or an everyday one (play, earn or spend, with its own saved progress), or nothing
/// when no mission fits (target 0). A full slot is collected for its diamonds and refilled at once.
class MissionInfo {
  public:
    explicit MissionInfo(int index);

    int MissionIndex = 0;
    int DataID = 0; ///< MissionId of the scripted mission, 0 for an everyday mission or an empty slot
    MissionData* missionData = nullptr;
    int Reward = 0;
    ::MissionType MissionType = ::MissionType::Null;

    double CurValue() const { return m_curValue; }
    double TargetValue() const { return m_targetValue; }
    /// Both round to the nearest whole number, ties to even.
    void SetCurValue(double value);
    void SetTargetValue(double value);

    /// Reads the slot from the store: its scripted mission's row and counter, or its own saved keys.
    void InitData();
    /// Puts a scripted mission in the slot (saved) and reads its progress from its counter.
    void SetScripted(MissionData& data);
    /// Puts an everyday mission in the slot and saves it.
    void SetRandom(::MissionType type, double target, int reward);
    /// Empties the slot and saves the empty state.
    void SetEmpty();

    /// The shared counter a scripted mission reads ("ReachFloor_2"); empty for an everyday mission.
    std::string CounterKey() const;
    /// A report of this slot's type: a scripted mission re-reads its counter, an everyday one adds `value`.
    void Advance(double value);

    bool CanComplete() const { return m_curValue >= m_targetValue && m_targetValue > 0; }
    /// Pays the reward, refills the slots and sends `MissionComplete` [slot]; nothing when not complete.
    bool CompleteMission();
    /// The language key of the description.
    std::string GetDesc() const;
    /// The description in the display language, the target in the game's number display.
    std::string GetText() const;

  private:
    void SaveRandom() const;

    double m_curValue = 0.0;
    double m_targetValue = 0.0;
};
