// The "double income" bonus: a timed x2 on all income, granted by a rewarded video.
#pragma once

#include "game/frame/BroadcastCallBack.h"
#include "game/frame/Singleton.h"
#include "game/frame/UpdateTimer.h"

/// One grant gives 300 seconds of double income plus the research bonus of kind BoostTime; a new grant
/// replaces the rest of a running one. While it is off, the main window is offered it again after every
/// 120 seconds of play. Nothing of it is saved: after a restart double income is off.
///
/// The remaining time is `timer` + `PlusUpTime`; double income is on exactly while that sum is above 0.
/// Keeping the research part separate lets a research change lengthen a running grant at once while
/// leaving an idle one idle.
class IncomeMgr : public Singleton<IncomeMgr> {
public:
    static constexpr float SingleAddTime = 300.0f; ///< seconds of one grant, before research
    static constexpr float MulIncomeRate = 2.0f;   ///< the income multiplier while on

    /// Listens to `OpenDoubleIncome` and `ResearchRefresh`, reads the research bonus, starts off.
    void Init();
    void Clear();
    /// One frame of play: counts a running grant down, or paces the next offer.
    void Update(float dt);

    void StartDoubleIncome();
    void OneOpenDoubleIncome(const SendArgs& objs);
    void OnRefresh(const SendArgs& objs);

    bool InMul() const { return timer + PlusUpTime > 0.0f; }
    float GetIncomeMul() const { return InMul() ? MulIncomeRate : 1.0f; }
    /// The remaining time for the countdown, never below 0.
    float Timer() const;
    /// The full length of one grant: research bonus + 300 seconds.
    float CalAllTimey() const { return PlusUpTime + SingleAddTime; }
    /// Restarts the 120-second pacing of the offer.
    void ReCalShowTime() { updateTimer.timer = 0.0f; }
    /// Re-reads the research bonus (minutes of BoostTime for the current factory).
    void RefrehCanUpTime();

    float timer = 0.0f;      ///< the running part of the remaining time; may be negative
    float PlusUpTime = 0.0f; ///< extra seconds from research
    UpdateTimer updateTimer{120.0f, false};

private:
    friend class Singleton<IncomeMgr>;
    IncomeMgr() = default;
};
