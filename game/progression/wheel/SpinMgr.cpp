/*
 * Loads the prize rows and draws among them by weight. InitDic wraps the rows in SpinInfo objects
 * and sums their weights; GetSpinIndex rolls within that sum and IndexForRoll walks the list to
 * the row it hits. The sum, the draw and the balance probe all take their weights from Weight,
 * which must stay so, or rolls and rows would no longer match.
 */
#include "game/progression/wheel/SpinMgr.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "game/economy/BalanceBot.h"
#include "game/frame/RefSpin.h"
#include "game/frame/ToolMgr.h"
#include "game/progression/wheel/SpinConsole.h"

namespace {

/// The most one prize may weigh: eight rows at the most sum far below what a roll can reach.
constexpr int kMaxWeight = 1'000'000;

int Weight(const RefSpin& ref) { return ref.Probability < 0 ? 0 : std::min(ref.Probability, kMaxWeight); }

} // namespace

void SpinMgr::Init() {
    InitDic();
    // The balance timeline shows the coins one spin pays on average (diamond prizes count as none).
    BalanceBot::AddProbe("wheel_coins", [] {
        const SpinMgr& wheel = SpinMgr::Instance();
        // A coin prize worth 600 with weight 1 beside a diamond prize with weight 3 averages 600 /
        // 4 = 150 coins a spin. The check also keeps an empty wheel from dividing by zero.
        if (wheel.totalProbability <= 0) return 0.0;
        double sum = 0.0;
        for (const SpinInfo& info : wheel.infoList)
            if (info.refSpin != nullptr && info.refSpin->RewardType == RewardType::Coin)
                sum += info.GetRewardValue() * Weight(*info.refSpin);
        return sum / wheel.totalProbability;
    });
}

void SpinMgr::InitDic() {
    // Pointers into infoList, such as those from GetSpinInfo, are good only until this rebuild.
    infoList.clear();
    totalProbability = 0;
    for (const auto& [index, ref] : RefSpin::cacheMap) {
        infoList.emplace_back(&*ref);
        // A negative weight would make earlier rows unreachable; it counts as none.
        if (ref->Probability < 0) engine::LogWarning("RefSpin " + std::to_string(index) + " has a negative weight");
        else if (ref->Probability > kMaxWeight)
            engine::LogWarning("RefSpin " + std::to_string(index) + " weight " + std::to_string(ref->Probability) +
                               " is above " + std::to_string(kMaxWeight) + ": it counts as " +
                               std::to_string(kMaxWeight));
        const int w = Weight(*ref);
        if (totalProbability > std::numeric_limits<int>::max() - w) {
            engine::LogError("RefSpin " + std::to_string(index) + ": the weights overflow, the row counts as none");
            break;
        }
        totalProbability += w;
    }
    RegisterSpinConsole();
}

int SpinMgr::GetSpinIndex() const {
    if (totalProbability <= 0) return 0;
    // Rolls start at 1 so that a row of weight w owns exactly w of them; from 0 the first would
    // own one more.
    return IndexForRoll(ToolMgr::RangeWithMax(1, totalProbability));
}

int SpinMgr::IndexForRoll(int r) const {
    std::int64_t sum = 0;
    // With weights 10, 0 and 30, a roll of 10 takes the first row and 11 to 40 take the third; the
    // weightless row is passed over.
    for (const SpinInfo& info : infoList) {
        const int w = Weight(*info.refSpin);
        if (w <= 0) continue;
        sum += w;
        if (sum >= r) return info.refSpin->Index;
    }
    return 0;
}

const SpinInfo* SpinMgr::GetSpinInfo(int index) const {
    for (const SpinInfo& info : infoList)
        if (info.refSpin->Index == index) return &info;
    return nullptr;
}
