// The reward wheel's manager: its segments and the weighted draw of a prize.
#pragma once

#include <vector>

#include "game/frame/SingletonMonoBehavior.h"
#include "game/progression/wheel/SpinInfo.h"

/// The reward wheel: one segment per prize row, in table order, each drawn with the weight of its row. The
/// wheel keeps nothing between launches; how many spins are left today belongs to the video caps.
class SpinMgr : public SingletonMonoBehavior<SpinMgr> {
  public:
    SpinMgr() = default;
    SpinMgr(const SpinMgr& other) : SingletonMonoBehavior<SpinMgr>(other) {}

    std::vector<SpinInfo> infoList;
    int totalProbability = 0; ///< the sum of every row's weight

    void Init();
    void InitDic();
    void InitMsg() {}
    void ClearMsg() {}
    void Clear() {}

    /// The Index of a row drawn by weight; 0 when the wheel has no prize with a weight.
    int GetSpinIndex() const;
    /// The draw for a roll `r` in 1 ... totalProbability: the first row whose running weight reaches r.
    int IndexForRoll(int r) const;
    /// The segment whose row has this Index, or nullptr.
    const SpinInfo* GetSpinInfo(int index) const;
};
