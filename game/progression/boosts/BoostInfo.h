// The units of one boost row that the player owns and has not used yet.
#pragma once

class RefBoost;

/// One row of the boost table with its backpack: units bought or won and kept for later. Using units adds
/// the row's time, per unit, to the countdown of the row's strength.
class BoostInfo {
  public:
    explicit BoostInfo(const RefBoost* row);

    /// The most units a backpack holds: far more than anyone collects, far from overflowing a count.
    static constexpr int kMaxBackpack = 1'000'000;

    const RefBoost* refBoost;
    int index; ///< the row's Index

    int BoostBackpack() const { return m_boostBackpack; }
    /// Writes "BoostBackpack_" + index and sends `BoostBackpackChange`.
    void SetBoostBackpack(int value);

    /// Uses `count` units; with fewer owned it logs "Not much boost_" + index and changes nothing.
    void Use(int count);
    /// One more unit in the backpack, up to kMaxBackpack (`showTip` has no effect).
    void Add(bool showTip);

  private:
    int m_boostBackpack = 0;
};
