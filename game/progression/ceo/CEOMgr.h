// CEO managers: who is hired, the additions their skills bring to the economy by skill kind, and hiring.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/frame/RefDataTypes.h"
#include "game/frame/Singleton.h"
#include "game/progression/ceo/CEOInfo.h"

/// Keeps one CEOInfo per row of the CEO table and sums their skills into one addition per kind, which the
/// floors (gain, level-up price, build time) and the offline earnings (time away, its share) apply as
/// 1 + addition. Hiring is a draw among the CEOs not hired yet: the first hire is free and always brings
/// the first CEO of the table, each later one costs 20 diamonds per hire made so far. The number of paid
/// hires is saved under "HireCEOCount".
class CEOMgr : public Singleton<CEOMgr> {
  public:
    static constexpr int kHirePrice = 20;

    /// Reads the hires and levels, computes the additions and listens for CEOUpgrade. Runs before the
    /// factory manager listens to the same message, so the floors recompute with fresh additions.
    void Init();

    float GetTypeAddition(CEOSkillType kind) const;
    /// Diamonds for a hire: 20 x n, or 20 x the hires so far when n is 0 (free for the first).
    double GetHireCost(int n) const;
    bool CanHire(int n) const;
    /// Whether some CEO is still to be hired.
    bool HasCEOLock() const;
    /// Hires one CEO: paid unless `fix`; nothing happens when the diamonds are short or all are hired.
    /// Returns the CEO hired, or nullptr.
    CEOInfo* RandomHire(bool fix);
    CEOInfo* GetInfo(int index) const;
    const std::vector<std::unique_ptr<CEOInfo>>& InfoList() const { return infoList; }
    int HireCount() const { return m_hireCount; }

    /// A new world: no CEO hired, hiring free again.
    void Reset();
    /// Sums every CEO's skills again (on CEOUpgrade, and by a CEO whose level changed before it says so).
    void RefreshAddition();

  private:
    friend class Singleton<CEOMgr>;
    CEOMgr() = default;

    void SetHireCount(int value);

    std::vector<std::unique_ptr<CEOInfo>> infoList;
    std::map<CEOSkillType, float> additionDic;
    int m_hireCount = 0;
};
