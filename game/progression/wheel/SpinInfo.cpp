/*
 * Turns a prize row into an amount and pays it; GetReward asks GetRewardValue afresh, so a coin
 * prize follows the income at that moment.
 */
#include "game/progression/wheel/SpinInfo.h"

#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryMgr.h"
#include "game/frame/RefSpin.h"

double SpinInfo::GetRewardValue() const {
    if (refSpin == nullptr) return 0.0;
    switch (refSpin->RewardType) {
    case RewardType::Coin:
        // An income of 50 a second and a Value of 120 give 6000 coins.
        return FactoryMgr::Instance().FactorysPerSecondIncome * refSpin->Value;
    case RewardType::Item:
        return 1.0;
    default:
        return refSpin->Value;
    }
}

void SpinInfo::GetReward() const {
    if (refSpin == nullptr) return;
    switch (refSpin->RewardType) {
    case RewardType::Coin:
        CurrencyMgr::Instance().AddCoin(GetRewardValue());
        break;
    case RewardType::Diamond:
        CurrencyMgr::Instance().AddDiamond(GetRewardValue());
        break;
    default:
        break;
    }
}
