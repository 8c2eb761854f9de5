// The diamond shop: its items by kind, and buying them.
#pragma once

#include <map>
#include <vector>

#include "game/frame/BroadcastCallBack.h"
#include "game/frame/RefDataTypes.h"
#include "game/frame/Singleton.h"
#include "game/progression/shop/ShopItemInfo.h"

/// The shop sells time warps and boosts for diamonds, one item per row of the shop table, listed by kind in
/// table order. Nothing of the shop is saved: what an item grants is kept by the coin balance and the boosts.
/// Anyone may ask for an item with `TryUnLockItem` [item id]; the shop checks its price first.
class ShopMgr : public Singleton<ShopMgr> {
  public:
    std::map<ItemType, std::vector<ShopItemInfo>> itemInfoDic; ///< the items of each kind, in table order

    /// Rebuilds the items from the shop table and listens to `TryUnLockItem` (safe to call again).
    void Init();
    void Clear();

    /// The items of one kind; empty for a kind the table has none of.
    const std::vector<ShopItemInfo>& GetTypeList(ItemType type) const;
    /// The item with this id, or null.
    const ShopItemInfo* GetItemInfo(int itemId) const;
    /// Grants the item when its condition holds; logs and changes nothing otherwise.
    void TryUnLockItem(int itemId);

  private:
    friend class Singleton<ShopMgr>;
    ShopMgr() = default;

    void OnTryUnLockItem(const SendArgs& args);
};
