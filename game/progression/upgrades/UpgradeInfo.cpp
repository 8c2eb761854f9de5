/*
 * Keeps one research row's level, prices the next level and turns levels into bonuses. The level
 * is loaded in the constructor and written back by SetLv(); prices and bonuses are worked out from
 * it on every call, so nothing cached can go stale. GetCost() also depends on the other upgrades,
 * through the summed ResearchCost bonus, and on what the factory earns now. Upgrade() ties these
 * together: pay, raise the level, announce it.
 */
#include "game/progression/upgrades/UpgradeInfo.h"

#include <charconv>
#include <cmath>

#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryInfo.h"
#include "game/economy/FactoryMgr.h"
#include "game/frame/LocalSave.h"
#include "game/frame/RefLanguage.h"
#include "game/frame/Send.h"
#include "game/progression/upgrades/UpgradeMgr.h"
#include "game/services/NoAdsMgr.h"

namespace {

/// The float's shortest text that reads back as the same float.
std::string General(float value) {
    // to_chars writes no terminating zero, so the text is cut at result.ptr. The shortest form
    // drops needless decimals: 2.0 gives "2" and 2.5 gives "2.5".
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

/// Rounded to a whole number, halves away from zero.
std::string NoDecimals(float value) {
    return std::to_string(std::lround(value));
}

} // namespace

// SaveKey() reads refUpgrade and FactoryID, so m_lv must stay declared after them in the class. A
// row never saved starts at level 0.
UpgradeInfo::UpgradeInfo(const RefUpgrade& row, int factoryID)
    : refUpgrade(&row), FactoryID(factoryID), m_lv(LocalSave::GetInt(SaveKey(), 0)) {}

std::string UpgradeInfo::SaveKey() const {
    // Changing this format would orphan the levels already saved. Row 12 in factory 3 is stored as
    // "12_3_UpgradeLv".
    return std::to_string(refUpgrade->Index) + "_" + std::to_string(FactoryID) + "_UpgradeLv";
}

void UpgradeInfo::SetLv(int value) {
    m_lv = value;
    LocalSave::SetInt(SaveKey(), value);
}

float UpgradeInfo::GetLvProgress() const {
    return static_cast<float>(m_lv) / static_cast<float>(refUpgrade->Max);
}

double UpgradeInfo::GetCost() const {
    const RefUpgrade& row = *refUpgrade;
    switch (row.UpgradeType) {
    case UpgradeType::Epic: {
        // A straight line: with BaseCost 10 and GrindRate 5, level 2 asks 5 * 2 + 10 = 20
        // diamonds.
        const float cost = row.GrindRate * static_cast<float>(m_lv) + static_cast<float>(row.BaseCost);
        return static_cast<double>(cost);
    }
    case UpgradeType::Common: {
        const float research = UpgradeMgr::Instance().GetProfit(ProfitType::ResearchCost, FactoryID);
        // Within each whole step of x the price climbs from 1x to 2x its power of ten, then jumps on.
        const float x = 2.0f * ((static_cast<float>(m_lv + 1) * 0.43f) * row.GrindRate);
        // n is the power of ten and p the factor within it. With GrindRate 1, level 0 gives x =
        // 0.86, so 1.86 times the base; level 1 gives x = 1.72, so 10 * 1.72 = 17.2 times.
        const int n = static_cast<int>(x);
        const float p = std::fmod(x, 1.0f) + 1.0f;
        // Each factory multiplies the table price by 100000: factory 1 by 10^0, factory 2 by 10^5.
        double cost = std::pow(10.0, 5.0 * FactoryID - 5.0) * static_cast<double>(row.BaseCost);
        cost *= std::pow(10.0, n);
        cost *= static_cast<double>(p);
        // Research keeps pace with its factory: on top of the table's price it costs some minutes of what
        // the factory's canals earn now, a thousandth of the base price in minutes at the first level and
        // kResearchMinuteGrowth times more every level after.
        if (const FactoryInfo* factory = FactoryMgr::Instance().GetFacotryInfoFromID(FactoryID))
            cost += factory->FloorsPerSecondIncome * 60.0 * (static_cast<double>(row.BaseCost) / 1000.0) *
                    std::pow(kResearchMinuteGrowth, m_lv);
        // Applied last, so the discount covers the income part as well: a bonus of 0.1 takes a
        // tenth off the whole price.
        cost *= 1.0 - static_cast<double>(research);
        return cost;
    }
    }
    return 0.0;
}

bool UpgradeInfo::CanUpgrade() const {
    if (IsMax()) return false;
    const auto& currency = CurrencyMgr::Instance();
    switch (refUpgrade->UpgradeType) {
    case UpgradeType::Common: return currency.Gold() >= GetCost();
    case UpgradeType::Epic: return currency.Diamond() >= GetCost();
    }
    return false;
}

float UpgradeInfo::GetProfit(int lv) const {
    // With Profit 0.25 at level 3, lv 0 gives 0.75 and lv 1 gives 0.25.
    return refUpgrade->Profit * static_cast<float>(lv != 0 ? lv : m_lv);
}

std::string UpgradeInfo::ProfitText(ProfitType type, float value) {
    std::string text;
    switch (type) {
    case ProfitType::ConveyorSpeed:
    case ProfitType::ProductPrice:
    case ProfitType::Efficiency:
    case ProfitType::Revenue:
    // Whole percents only: 0.125 reads "+13%". The research and cash kinds below keep their
    // decimals, "-12.5%".
    case ProfitType::GoldProduct: text.append("+").append(NoDecimals(value * 100.0f)).append("%"); break;
    case ProfitType::AutoCollectTime:
    case ProfitType::BoostTime:
        text.append("+").append(General(value)).append(" ").append(RefLanguage::GetValue("min"));
        break;
    case ProfitType::ResearchCost: text.append("-").append(General(value * 100.0f)).append("%"); break;
    case ProfitType::FreeCash: text.append("+").append(General(value * 100.0f)).append("%"); break;
    }
    return text;
}

std::string UpgradeInfo::GetProfitStr(int lv) const {
    return ProfitText(refUpgrade->ProfitType, GetProfit(lv));
}

bool UpgradeInfo::IsUnLock() const {
    return refUpgrade->WorldID == 0 || refUpgrade->WorldID == FactoryMgr::Instance().CurWorldID();
}

int UpgradeInfo::CanFreeUpgradeCount() const {
    const bool videosLeft = !NoAdsMgr::Instance().IsMaxRewardPlusCount(AdType::FreeUpgrade);
    // CanUpgrade() is false at the top level too, so the level test is what keeps a finished row
    // from offering a video.
    return videosLeft && IsUnLock() && m_lv < refUpgrade->Max && !CanUpgrade() ? 1 : 0;
}

void UpgradeInfo::Upgrade(bool isFree) {
    if (!isFree) {
        auto& currency = CurrencyMgr::Instance();
        // Paid before the level rises, because GetCost() prices the level after m_lv and would
        // otherwise charge for the one beyond.
        switch (refUpgrade->UpgradeType) {
        case UpgradeType::Common: currency.MinusCoin(GetCost()); break;
        case UpgradeType::Epic: currency.SetDiamond(currency.Diamond() - GetCost()); break;
        }
    }
    SetLv(m_lv + 1);
    // Sent last, so that whoever answers it reads the new level.
    Send::SendMsg(SendType::ResearchRefresh);
}
