#include "game/economy/CurrencyMgr.h"

#include <cmath>
#include <limits>

#include <any>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "game/frame/LocalSave.h"
#include "game/frame/Send.h"
#include "game/frame/ToolMgr.h"

void CurrencyMgr::Init() {
    // Balances are finite and never negative, whatever the file holds.
    m_gold = LocalSave::GetDoubleIn(GOLD, 0.0, std::numeric_limits<double>::max());
    m_diamond = LocalSave::GetDoubleIn(DIAMOND_KEY, 0.0, std::numeric_limits<double>::max());
}

namespace {

/// A balance as it may be kept: a sum that overflowed stays at the largest number, one that fell below zero
/// at zero, and a value that is no number at all leaves the balance as it was (with an error line).
std::optional<double> Balance(double value, double current, const char* what) {
    if (std::isnan(value)) {
        engine::LogError(std::string(what) + ": not a number, the balance stays " + engine::FormatDouble(current));
        return std::nullopt;
    }
    if (value > std::numeric_limits<double>::max()) return std::numeric_limits<double>::max();
    if (value < 0.0) return 0.0;
    return value;
}

} // namespace

void CurrencyMgr::SetGold(double value) {
    const std::optional<double> kept = Balance(value, m_gold, "SetGold");
    if (!kept) return;
    value = *kept;
    const double delta = value - m_gold;
    m_gold = ToolMgr::RoundToEven(value);
    // The unrounded value is what gets stored: the "0" format rounds halves away from zero, so after an
    // exact half the saved text can be one above the balance kept in memory.
    LocalSave::SetDouble(GOLD, value);
    Send::SendMsg(SendType::GoldChange, {std::any(delta), std::any(m_gold)});
}

void CurrencyMgr::SetDiamond(double value) {
    const std::optional<double> kept = Balance(value, m_diamond, "SetDiamond");
    if (!kept) return;
    value = *kept;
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
