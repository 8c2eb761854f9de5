// The gift group: a random chest of coins every two minutes, the golden ship's treasure every three.
#pragma once

#include "game/progression/tips/TipGroup.h"

class TipGiftInfo;
enum class TipGiftType : std::int32_t;

/// Every 120 seconds (130 for the first of a launch) a random gift may appear: the first of a launch always,
/// later ones half the time. Every 180 seconds, less with the golden-charts research, a treasure offer that
/// launches the golden ship appears. With two gifts on screen both countdowns stop and start again from zero.
/// Nothing of it is saved: every launch starts the countdowns afresh.
class TipGift : public TipGroup {
  public:
    static constexpr float baseGiftTime = 120.0f;
    static constexpr float baseGoldTime = 180.0f;
    /// The treasure never comes more often than this, however far the research goes.
    static constexpr float kMinGoldTime = 10.0f;

    float curTime = 0.0f;
    float giftTime = baseGiftTime;
    float curGoldTime = 0.0f;
    float goldTime = baseGoldTime;
    bool firstGift = true;

    void InitDic() override;
    void m_Update(float dt) override;
    void RandomTip() override;
    void RandomGold();
    void ChangeShowCount(int count) override;
    void reset() override;
    /// The next treasure comes about a second from now (the golden ship refused a launch).
    void CallGoldShipGift() { curGoldTime = goldTime - 1.0f; }
    /// The first gift of that kind in table order, or none.
    TipGiftInfo* GetGiftTip(TipGiftType kind) const;
    /// The draw of RandomTip for a roll in [0, 1]: a coin gift, or none.
    TipGiftType KindForRoll(float r) const;

  private:
    void Publish(TipGiftInfo* info);
};
