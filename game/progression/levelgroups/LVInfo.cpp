/*
 * Keeps one property's level in step with the store and works out from it the price, the gate and
 * the text the player sees. The constructor reads the saved level; after that it changes through
 * SetLv, which Upgrade wraps with the payment and the LVInfoUp message. Price, description and
 * progress are computed from the level on every call, so nothing has to be refreshed here after a
 * change.
 */
#include "game/progression/levelgroups/LVInfo.h"

#include <cmath>

#include "engine/core/Log.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryInfo.h"
#include "game/economy/FactoryMgr.h"
#include "game/frame/LocalSave.h"
#include "game/frame/RefLanguage.h"
#include "game/frame/Send.h"
#include "game/progression/levelgroups/LVInfoGroup.h"

LVInfo::LVInfo(const RefLv& row, LVInfoGroup& group, int worldIndex)
    : refLv(&row), BelongGroup(&group), WorldIndex(worldIndex), m_lv(row.InitLV) {
    const std::string key = SaveKey();
    if (!LocalSave::HasKey(key)) return;
    // With InitLV 0 and Max 20, a stored 35 becomes 20 and a stored -3 becomes 0; the store keeps
    // the bad number until the next SetLv.
    const int stored = LocalSave::GetInt(key, row.InitLV);
    // A level only ever rises from InitLV to Max; anything else in the store is damage, not progress.
    m_lv = stored < row.InitLV ? row.InitLV : (stored > row.Max ? row.Max : stored);
    if (m_lv != stored)
        engine::LogWarning(key + ": stored level " + std::to_string(stored) + " outside " +
                           std::to_string(row.InitLV) + ".." + std::to_string(row.Max) + ", read as " +
                           std::to_string(m_lv));
}

std::string LVInfo::SaveKey() const {
    return "LVInfo_" + EnumName(refLv->ProfitType) + "_" + std::to_string(WorldIndex) + "_" +
           std::to_string(MulIndex);
}

void LVInfo::SetLv(int value) {
    m_lv = value;
    LocalSave::SetInt(SaveKey(), value);
}

float LVInfo::GetLvProgress() const {
    return refLv->Max > 0 ? static_cast<float>(m_lv) / static_cast<float>(refLv->Max) : 0.0f;
}

bool LVInfo::PreCondition() const {
    if (refLv->PreCondition == LVProfitType::None) return true;
    const LVInfo* sibling = BelongGroup->GetLVInfo(refLv->PreCondition);
    // A condition on a property the facility does not have can never be met.
    if (sibling == nullptr) {
        engine::LogError(SaveKey() + ": precondition " + EnumName(refLv->PreCondition) + " not in its group");
        return false;
    }
    return sibling->Lv() > 0;
}

double LVInfo::GetCost() const {
    const RefLv& row = *refLv;
    if (row.isFreeFist && m_lv == 0) return 0.0;
    // Diamond prices climb in a straight line and ignore the world: BaseCost 10 and GrindRate 5
    // give 20 at level 2.
    if (row.currencyType == CurrencyType::Diamond)
        return static_cast<double>(static_cast<float>(row.BaseCost) +
                                   row.GrindRate * static_cast<float>(m_lv));
    // BaseCost 100 and GrindRate 0.5 in world index 1 at level 2 give an exponent of 0.86, a world
    // rate of 3 and a base of 3e7, so the price is about 2.17e8.
    const float exponent = 2.0f * ((static_cast<float>(m_lv) * 0.43f) * row.GrindRate);
    const float worldRate = 2.0f * static_cast<float>(WorldIndex) + 1.0f;
    const double base =
        std::pow(10.0, 5.0 * WorldIndex) * static_cast<double>(row.BaseCost) * static_cast<double>(worldRate);
    return std::pow(10.0, static_cast<double>(exponent)) * base;
}

bool LVInfo::CanUpgrade() const {
    if (IsMax() || !PreCondition()) return false;
    const auto& currency = CurrencyMgr::Instance();
    switch (refLv->currencyType) {
    case CurrencyType::Cash:
        return GetCost() <= currency.Gold();
    case CurrencyType::Diamond:
        return GetCost() <= currency.Diamond();
    }
    engine::LogError("奇怪的货币类型");
    return false;
}

void LVInfo::Upgrade(bool isFree) {
    if (IsMax()) return;
    // Read before SetLv, because GetCost follows the level and would otherwise charge for the
    // level after this one.
    const double price = GetCost();
    int next = m_lv + 1;
    if (next > refLv->Max) {
        next = refLv->Max;
        engine::LogWarning("怎么会升级超过最大等级呢？？");
    }
    SetLv(next);
    if (!isFree) {
        auto& currency = CurrencyMgr::Instance();
        switch (refLv->currencyType) {
        case CurrencyType::Diamond:
            currency.SetDiamond(currency.Diamond() - price);
            break;
        case CurrencyType::Cash:
            currency.MinusCoin(price);
            break;
        default:
            engine::LogError("奇怪的货币类型");
            break;
        }
    }
    // Sent last, so listeners find the level saved and the price paid; they must unbox exactly
    // LVInfoGroup* and LVInfo*.
    Send::SendMsg(SendType::LVInfoUp, {std::any(BelongGroup), std::any(this)});
}

int LVInfo::GetDescValue() const {
    return refLv->DescBase + refLv->DescAdd * m_lv;
}

std::string LVInfo::GetDesc() const {
    return RefLanguage::GetValueParam(refLv->Desc, {std::to_string(GetDescValue())});
}

bool LVInfo::CostBelowFlyReward() const {
    if (refLv->currencyType != CurrencyType::Cash) return false;
    // Income comes from the current factory, not from this property's world: 50 coins a second
    // cover a cost of up to 3000.
    const FactoryInfo* factory =
        FactoryMgr::Instance().GetFacotryInfoFromID(FactoryMgr::Instance().CurFactoryID());
    const double minute = factory != nullptr ? factory->FloorsPerSecondIncome * 60.0 : 0.0;
    engine::LogInfo("FlyReward:" + LocalSave::FormatDouble(minute));
    return minute >= GetCost();
}
