/*
 * Decides whether a shop item can be had, hands it over and writes its texts, all from the table
 * entry in refShop. UnLockType selects the condition and the wording, while ItemType selects what
 * the player receives. CanUnLock and UnLock are separate steps, and a caller must ask the first
 * before calling the second. Balances live in CurrencyMgr, so nothing is stored here.
 */
#include "game/progression/shop/ShopItemInfo.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryMgr.h"
#include "game/frame/RefLanguage.h"
#include "game/frame/RefTask.h"
#include "game/frame/Send.h"
#include "game/frame/ToolMgr.h"
#include "game/progression/boosts/BoostMgr.h"
#include "game/ui/MsgTipWindow.h"

namespace {

void LogUndefined(UnLockType type) {
    engine::LogError("not define type:" + std::string(EnumName(type)));
}

void LogNoTask(int param) {
    engine::LogError("taskinfo is null:" + std::to_string(param));
}

void Tip(const std::string& key, const std::string& arg) {
    // Without a tip window the message is dropped and the purchase carries on.
    if (MsgTipWindow* tip = MsgTipWindow::Instance()) tip->ShowTip(key, {arg});
}

} // namespace

bool ShopItemInfo::CanUnLock() const {
    const auto& currency = CurrencyMgr::Instance();
    switch (refShop->UnLockType) {
    case UnLockType::None:
        return true;
    case UnLockType::Gold:
        return currency.Gold() >= refShop->Param;
    case UnLockType::Task:
        LogNoTask(refShop->Param);
        return false;
    case UnLockType::Diamond:
        // Owning exactly the price is enough: 50 diamonds buy an item costing 50.
        return currency.Diamond() >= refShop->Param;
    default:
        LogUndefined(refShop->UnLockType);
        return false;
    }
}

// Does not test the condition itself; GroupItemView and the console call CanUnLock first.
void ShopItemInfo::UnLock() const {
    // Only diamonds are taken: a coin item asks for the coins to be owned, not spent.
    if (refShop->UnLockType == UnLockType::Diamond) CurrencyMgr::Instance().MinusDiamond(refShop->Param);
    switch (refShop->ItemType) {
    case ItemType::TimeWarp: {
        // The boost manager returns the income of the warp, and the tip shows that same figure.
        const double income = BoostMgr::Instance().UseTimeWarp(refShop->Value);
        Tip("Get {0} Cash!", ToolMgr::ACNum(income, false, 3));
        break;
    }
    case ItemType::Boost:
        BoostMgr::Instance().AddBoost(refShop->Value, true, true);
        Tip("Get {0} Boost!", RefLanguage::GetValue(refShop->Desc));
        break;
    }
    // Sent after the diamonds are taken and the item is given, so listeners see the finished
    // purchase.
    Send::SendMsg(SendType::UnLockItemSuccess);
}

std::string ShopItemInfo::GetDesc() const {
    switch (refShop->UnLockType) {
    case UnLockType::None:
        return refShop->Desc;
    case UnLockType::Gold:
        return RefLanguage::GetValueParam(refShop->Desc, {std::to_string(refShop->Param)});
    case UnLockType::Task: {
        const RefTask* task = RefTask::GetRef(refShop->Param);
        if (task == nullptr) return {};
        // For a task item Param is the task's id, and the number put into the text is that task's
        // Condition.
        return RefLanguage::GetValueParam(refShop->Desc, {std::to_string(task->Condition)});
    }
    case UnLockType::Diamond:
        return {};
    default:
        LogUndefined(refShop->UnLockType);
        return {};
    }
}

std::string ShopItemInfo::GetProgress() const {
    switch (refShop->UnLockType) {
    case UnLockType::Gold: {
        const std::string owned = engine::FormatWhole(CurrencyMgr::Instance().Gold());
        // Only the owned amount is coloured. With 30 of 50 coins the 30 is red and the 50 stays
        // plain; from 50 upwards the owned figure turns green.
        const char* colour = CanUnLock() ? "#00FF00" : "#FF0000";
        return std::string("<color=") + colour + ">" + owned + "</color>/" + std::to_string(refShop->Param);
    }
    case UnLockType::Task:
        LogNoTask(refShop->Param);
        return {};
    case UnLockType::None:
        return {};
    default:
        LogUndefined(refShop->UnLockType);
        return {};
    }
}
