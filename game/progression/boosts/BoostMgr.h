// Boosts: income multipliers that count down on the real clock, the boost backpack, time warps and the
// pacing of the flying reward.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/frame/RefDataTypes.h"
#include "game/frame/Singleton.h"
#include "game/progression/boosts/BoostInfo.h"
#include "game/progression/boosts/BoostTimer.h"

/// The running boosts multiply every coin a factory earns. Each strength has its own countdown; while several
/// run their multiples add up (x2 and x4 give x6). Countdowns end on the real clock, so they run on while the
/// game is closed, and the time away pays the boosted part of the absence (OfflineMgr asks GetUseTimeDic).
/// The manager also releases the flying reward of the HUD after every minute of play with income.
class BoostMgr : public Singleton<BoostMgr> {
  public:
    static constexpr float MAX_SHOW_FLY_TIME = 60.0f;

    std::vector<std::unique_ptr<BoostInfo>> infoList;   ///< one per boost row, in table order
    std::vector<std::unique_ptr<BoostTimer>> timerList; ///< one per strength, in enumeration order
    bool IsShowFly = false;                             ///< a flying reward is on screen
    float curShowFlyTime = 0.0f;                        ///< seconds counted towards the next one

    /// Builds the rows and the nine countdowns from the store, computes the multiplier and listens to
    /// `SaveGame` and `HideFlyReward`. Calling it again starts over from the store.
    void Init();
    void Clear();
    /// Once per frame while playing: every countdown, then the flying-reward pacing.
    void Update(float dt);

    /// The income multiplier of the running boosts, 1 when none runs.
    float GetTotalMul() const { return TotalMul > 0.0f ? TotalMul : 1.0f; }
    /// "x6" while boosts run, none otherwise.
    std::optional<std::string> GetBoostMulDes() const;
    /// Sums the multiples of the running countdowns; sends `TotalBoostMulChange` when the sum changes.
    void SetTotalMul();

    /// One unit of the row `index` into the backpack, used at once when `use`. Unknown rows do nothing.
    void AddBoost(int index, bool use, bool showTip);
    /// Adds seconds to the countdown of a strength.
    void AddTime(BoostType type, std::int64_t seconds);
    BoostInfo* GetInfo(int index) const;
    BoostTimer* GetTimer(BoostType type) const;
    /// (multiple, seconds left at the last save) of every strength that had at least one second left then,
    /// shortest first.
    std::vector<std::pair<float, std::int64_t>> GetUseTimeDic() const;
    /// Stamps the time of saving on every countdown.
    void QuitGame();

    /// A time warp: `seconds` of the current income of all factories paid at once into the coin balance,
    /// whatever boosts run. Returns the coins paid.
    double UseTimeWarp(std::int64_t seconds);

  private:
    friend class Singleton<BoostMgr>;
    BoostMgr() = default;

    void OnSaveGame() { QuitGame(); }
    void OnHideFlyReward();
    void UpdateFly(float dt);

    float TotalMul = 1.0f;
    bool m_listening = false;
};
