#include "game/economy/CurrencyMgr.h"

#include <cmath>
#include <limits>

#include <any>
#include <cmath>

#include "game/frame/LocalSave.h"
#include "game/frame/Send.h"
#include "game/frame/ToolMgr.h"

void CurrencyMgr::Init() {
    // Balances are finite and never negative, whatever the file holds.
    m_gold = LocalSave::GetDoubleIn(GOLD, 0.0, std::numeric_limits<double>::max());
    m_diamond = LocalSave::GetDoubleIn(DIAMOND_KEY, 0.0, std::numeric_limits<double>::max());
}

void CurrencyMgr::SetGold(double value) {
    const double delta = value - m_gold;
    m_gold = ToolMgr::RoundToEven(value);
    // The unrounded value is what gets stored: the "0" format rounds halves away from zero, so after an
    // exact half the saved text can be one above the balance kept in memory.
    LocalSave::SetDouble(GOLD, value);
    Send::SendMsg(SendType::GoldChange, {std::any(delta), std::any(m_gold)});
}

void CurrencyMgr::SetDiamond(double value) {
    m_diamond = ToolMgr::RoundToEven(value);
    LocalSave::SetDouble(DIAMOND_KEY, m_diamond);
    Send::SendMsg(SendType::DiamondChange);
}

void CurrencyMgr::AddCoin(double value) {
    SetGold(m_gold + value);
    Send::SendMsg(SendType::MissionValueAdd, {std::any(MissionType::Earn), std::any(value), std::any(0)});
}

void CurrencyMgr::MinusCoin(double value) {
    SetGold(m_gold - value);
    Send::SendMsg(SendType::MissionValueAdd,
                  {std::any(MissionType::Spend), std::any(std::fabs(value)), std::any(0)});
}

double CurrencyMgr::GetBalance(CurrencyType type) const {
    switch (type) {
    case CurrencyType::Cash: return m_gold;
    case CurrencyType::Diamond: return m_diamond;
    }
    return 0.0;
}
