/*
 * Groups the rows of the shop table by kind and turns a purchase request into a grant. A request
 * comes in as a message or a direct call, is resolved from id to item, has to pass CanUnLock, and
 * only then reaches UnLock, which checks nothing itself. Lookups find only what Init has filled
 * in.
 */
#include "game/progression/shop/ShopMgr.h"

#include <string>

#include "engine/core/Log.h"
#include "game/frame/RefShop.h"
#include "game/frame/Send.h"
#include "game/progression/shop/ShopConsole.h"

void ShopMgr::Init() {
    // Init appends to the lists, so without this a second call would list every item twice.
    itemInfoDic.clear();
    for (const auto& [id, ref] : RefShop::cacheMap)
        itemInfoDic[ref->ItemType].emplace_back(&*ref);
    // Registering the same method twice is harmless: the bus keeps one.
    Send::RegisterMsg(SendType::TryUnLockItem, this, &ShopMgr::OnTryUnLockItem);
    RegisterShopConsole();
}

void ShopMgr::Clear() {
    Send::UnregisterMsg(SendType::TryUnLockItem, this, &ShopMgr::OnTryUnLockItem);
    itemInfoDic.clear();
}

const std::vector<ShopItemInfo>& ShopMgr::GetTypeList(ItemType type) const {
    static const std::vector<ShopItemInfo> none;
    const auto it = itemInfoDic.find(type);
    return it != itemInfoDic.end() ? it->second : none;
}

// The table row gives the kind, which narrows the search to one list. The result points into that
// list, so it must not be kept across Init or Clear.
const ShopItemInfo* ShopMgr::GetItemInfo(int itemId) const {
    const RefShop* ref = RefShop::cacheMap.Find(itemId);
    if (ref == nullptr) return nullptr;
    for (const auto& info : GetTypeList(ref->ItemType))
        if (info.refShop->ItemId == itemId) return &info;
    return nullptr;
}

void ShopMgr::TryUnLockItem(int itemId) {
    const ShopItemInfo* info = GetItemInfo(itemId);
    if (info == nullptr) {
        engine::LogError("iteminfo is null:" + std::to_string(itemId));
        return;
    }
    if (!info->CanUnLock()) {
        engine::LogError("Condition is Fail:" + std::to_string(itemId));
        return;
    }
    info->UnLock();
}

void ShopMgr::OnTryUnLockItem(const SendArgs& args) {
    TryUnLockItem(MsgArg<int>(args, 0));
}
