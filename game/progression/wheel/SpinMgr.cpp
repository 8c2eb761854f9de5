#include "game/progression/wheel/SpinMgr.h"

#include <string>

#include "engine/core/Log.h"
#include "game/economy/BalanceBot.h"
#include "game/frame/RefSpin.h"
#include "game/frame/ToolMgr.h"
#include "game/progression/wheel/SpinConsole.h"

void SpinMgr::Init() {
    InitDic();
    // The balance timeline shows the coins one spin pays on average (diamond prizes count as none).
    BalanceBot::AddProbe("wheel_coins", [] {
        const SpinMgr& wheel = SpinMgr::Instance();
        if (wheel.totalProbability <= 0) return 0.0;
        double sum = 0.0;
        for (const SpinInfo& info : wheel.infoList)
            if (info.refSpin != nullptr && info.refSpin->RewardType == RewardType::Coin && info.refSpin->Probability > 0)
                sum += info.GetRewardValue() * info.refSpin->Probability;
        return sum / wheel.totalProbability;
    });
}

void SpinMgr::InitDic() {
    infoList.clear();
    totalProbability = 0;
    for (const auto& [index, ref] : RefSpin::cacheMap) {
        infoList.emplace_back(&*ref);
        // A negative weight would make earlier rows unreachable; it counts as none.
        if (ref->Probability < 0) engine::LogWarning("RefSpin " + std::to_string(index) + " has a negative weight");
        else totalProbability += ref->Probability;
    }
    RegisterSpinConsole();
}

int SpinMgr::GetSpinIndex() const {
    if (totalProbability <= 0) return 0;
    return IndexForRoll(ToolMgr::RangeWithMax(1, totalProbability));
}

int SpinMgr::IndexForRoll(int r) const {
    int sum = 0;
    for (const SpinInfo& info : infoList) {
        if (info.refSpin->Probability <= 0) continue;
        sum += info.refSpin->Probability;
        if (sum >= r) return info.refSpin->Index;
    }
    return 0;
}

const SpinInfo* SpinMgr::GetSpinInfo(int index) const {
    for (const SpinInfo& info : infoList)
        if (info.refSpin->Index == index) return &info;
    return nullptr;
}
