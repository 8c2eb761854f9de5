// One CEO manager of the table: the level the player has raised it to and the skills it brings.
#pragma once

#include <string>
#include <vector>

#include "game/frame/RefCEO.h"
#include "game/frame/RefCEOSkill.h"

/// A CEO is a character the player hires for diamonds and then levels from 1 to 5. Each of its skills adds
/// a fixed amount per level to one bonus kind; level 0 means not hired yet and brings nothing. The level is
/// saved under "CEOLv_" + the row's Index the moment it changes.
class CEOInfo {
  public:
    static constexpr int kMaxLv = 5;

    /// Reads the saved level (a stored level outside 0 to 5 is clamped) and resolves the skills.
    explicit CEOInfo(const RefCEO& row);

    const RefCEO* refCEO = nullptr;
    /// The skill rows named by the row's Skills, in the order written; an index without a row is skipped.
    std::vector<const RefCEOSkill*> skillList;

    int Lv() const { return m_lv; }
    void SetLv(int value);

    /// Diamonds for the next level: Cost at level 1, two more for each level after.
    double GetCost() const;
    bool CanUpgrade() const;
    bool IsMax() const { return m_lv > kMaxLv - 1; }
    /// One level more, paid in diamonds unless `free` (a hire, a video); announces CEOUpgrade. Nothing
    /// happens when the diamonds are short or the CEO is at the top already.
    void Upgrade(bool free);

    /// What one skill adds at the current level.
    float GetSkillAddition(const RefCEOSkill& skill) const;
    /// The skill's value as the row shows it: minutes for away time, percent for the others, with its sign.
    /// A CEO not hired yet shows what its first level would bring.
    std::string GetSkillValueText(const RefCEOSkill& skill) const;
    /// Every skill's line, localized and joined with line breaks.
    std::string GetSkillText() const;

    const std::string& GetName() const { return refCEO->Name; }
    const std::string& GetCEOIcon() const { return refCEO->Icon; }

  private:
    std::string SaveKey() const;
    int m_lv = 0;
};
