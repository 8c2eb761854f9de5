#include "game/frame/GradeMgr.h"

#include "game/frame/LocalSave.h"

// Restores the saved grade; grade 3 gives a bar of 400.
void GradeMgr::Init() {
    m_curGrade = LocalSave::GetInt(GRADE_KEY, 1);
    m_maxExp = m_curGrade * 100 + 100;
    m_curExp = 0;
}
