// The player's grade: a level and its experience bar, kept from the first version of the game.
#pragma once

#include <string_view>

#include "game/frame/Singleton.h"

/// The player grade is restored at start-up with the bar it implies; nothing in the harbour raises it or
/// reads it any more, but the saved value is honoured so that an old save keeps its grade.
class GradeMgr : public Singleton<GradeMgr> {
  public:
    static constexpr std::string_view GRADE_KEY = "Grade";

    /// Reads the grade (1 when there is none) and starts an empty bar of grade x 100 + 100.
    void Init();
    void Clear() {}

    int m_curGrade = 1;
    int m_maxExp = 200;
    int m_curExp = 0;

  private:
    friend class Singleton<GradeMgr>;
    GradeMgr() = default;
};
