/*
 * Fills one skill record; an empty CEOSkillType cell becomes AwayTime, value 0, without an error
 * line.
 */
#include "game/frame/RefCEOSkill.h"

void RefCEOSkill::LoadByLine(const RefRow& row, int line) {
    RefBase::LoadByLine(row, line);
    Index = GetInt("Index");
    CEOSkillType = GetEnum<::CEOSkillType>("CEOSkillType");
    Desc = GetString("Desc");
    Add = GetFloat("Add");
}
