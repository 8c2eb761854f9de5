// A gift of the tip column: a chest of coins or the golden ship's treasure.
#pragma once

#include "game/progression/tips/TipInfo.h"

class RefTipGift;
class TipGift;

/// A gift row of the gift table as an offer. A gift never blocks itself: the same row can be on screen twice.
/// Its reward is a number of seconds of the current income, drawn anew each time a window asks.
class TipGiftInfo : public TipInfo {
  public:
    TipGiftInfo(TipGift* owner, const RefTipGift* row);

    TipGift* tipGift = nullptr;
    const RefTipGift* refTipGift = nullptr;

    void Use() override {}
    void Recycle() override;
    void m_Update(float) override {}
    /// "chest_16"; the treasure of a farm factory is "Upgrade_Treasure".
    std::string GetIconStr(bool isBtnIcon, int factoryID) const override;
    /// 10 to 29 seconds of income, times 3 for the treasure and 0.3 for coins.
    double GetRewardCount() const;
    bool IsGold() const;
    /// The factory's map is one of the farm kinds (chicken, cow, sheep): its treasure is a chest.
    static bool IsFarmFactory(int factoryID);
};
