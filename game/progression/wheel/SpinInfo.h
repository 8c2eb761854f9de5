// One segment of the reward wheel: its prize row and what it pays.
#pragma once

class RefSpin;

/// A segment of the reward wheel. A coin prize is a number of seconds of the income of all factories as it
/// stands when it is shown or paid; a diamond prize is a fixed count of diamonds.
class SpinInfo {
  public:
    explicit SpinInfo(const RefSpin* ref) : refSpin(ref) {}

    const RefSpin* refSpin = nullptr;

    /// Coins: income per second x Value; an item: 1; diamonds (and anything else): Value.
    double GetRewardValue() const;
    /// Pays the prize into the balances (an item pays nothing).
    void GetReward() const;
};
