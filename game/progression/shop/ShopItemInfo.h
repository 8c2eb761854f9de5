// One item of the diamond shop: what it asks of the player and what it grants.
#pragma once

#include <string>

#include "game/frame/RefShop.h"

/// An item the shop sells, one per row of the shop table. Time warps pay seconds of the current income at
/// once, boosts start or extend an income multiplier. Both are consumables: buying one never changes the
/// item, and it can be bought again at once.
class ShopItemInfo {
  public:
    explicit ShopItemInfo(const RefShop* ref) : refShop(ref) {}

    const RefShop* refShop; ///< the table row, never null

    /// Whether the player may have the item now: free items always, coin items when the coins are owned,
    /// diamond items when the diamonds are; task items never (no task progress is kept).
    bool CanUnLock() const;
    /// Takes the diamonds of a diamond item, grants the item and sends `UnLockItemSuccess`. Checks nothing:
    /// callers ask CanUnLock first.
    void UnLock() const;
    /// The item's requirement as text: the title key (formatted with the coins or task goal), empty for
    /// diamond items.
    std::string GetDesc() const;
    /// "owned/needed" for coin items, green when enough and red when not; empty for the other types.
    std::string GetProgress() const;
};
