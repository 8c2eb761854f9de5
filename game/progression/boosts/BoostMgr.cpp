/*
 * Owns the boost rows and countdowns and derives the income multiplier from them. Using a unit
 * leads from the row through `AddTime` to the timer of its strength, which calls back into
 * `SetTotalMul`; a timer that runs out does the same. The total is therefore cached and recomputed
 * on changes, not every frame. `Init` must run before rows or timers can be found, and `Update`
 * drives both the countdowns and the pacing of the flying reward.
 */
#include "game/progression/boosts/BoostMgr.h"

#include <algorithm>
#include <charconv>

#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryMgr.h"
#include "game/frame/RefBoost.h"
#include "game/frame/Send.h"
#include "game/progression/boosts/BoostConsole.h"

void BoostMgr::Init() {
    Clear();
    infoList.reserve(RefBoost::cacheMap.size());
    for (const auto& [index, row] : RefBoost::cacheMap)
        infoList.push_back(std::make_unique<BoostInfo>(row.get()));
    timerList.reserve(EnumTraits<BoostType>::members.size());
    for (const auto& [type, name] : EnumTraits<BoostType>::members)
        timerList.push_back(std::make_unique<BoostTimer>(type));
    // A restored timer marks itself running without touching the total, so the sum is taken here,
    // once the list is complete.
    SetTotalMul();
    Send::RegisterMsg(SendType::SaveGame, this, &BoostMgr::OnSaveGame);
    Send::RegisterMsg(SendType::HideFlyReward, this, &BoostMgr::OnHideFlyReward);
    m_listening = true;
    RegisterBoostConsole();
}

void BoostMgr::Clear() {
    // The flag pairs each removal with an earlier registration; the first `Init` arrives here with
    // nothing registered.
    if (m_listening) {
        Send::UnregisterMsg(SendType::SaveGame, this, &BoostMgr::OnSaveGame);
        Send::UnregisterMsg(SendType::HideFlyReward, this, &BoostMgr::OnHideFlyReward);
        m_listening = false;
    }
    infoList.clear();
    timerList.clear();
    TotalMul = 1.0f;
    IsShowFly = false;
    curShowFlyTime = 0.0f;
}

void BoostMgr::Update(float dt) {
    for (auto& timer : timerList)
        timer->Update(dt);
    UpdateFly(dt);
}

void BoostMgr::UpdateFly(float dt) {
    // Time without income, or with a reward showing, does not count, but the seconds gathered so
    // far are kept when income stops.
    if (IsShowFly || FactoryMgr::Instance().FactorysPerSecondIncome <= 0.0) return;
    curShowFlyTime += dt;
    if (curShowFlyTime >= MAX_SHOW_FLY_TIME) {
        curShowFlyTime = 0.0f;
        IsShowFly = true;
        Send::SendMsg(SendType::ShowFlyReward);
    }
}

void BoostMgr::OnHideFlyReward() {
    IsShowFly = false;
    curShowFlyTime = 0.0f;
}

std::optional<std::string> BoostMgr::GetBoostMulDes() const {
    if (TotalMul <= 1.0f) return std::nullopt;
    char buf[32];
    buf[0] = 'x';
    // The shortest form is written, so 6.0 reads "x6" and 2.5 reads "x2.5".
    auto [end, ec] = std::to_chars(buf + 1, buf + sizeof buf, TotalMul, std::chars_format::general);
    return std::string(buf, ec == std::errc() ? end : buf + 1);
}

void BoostMgr::SetTotalMul() {
    float sum = 0.0f;
    for (const auto& timer : timerList)
        if (timer->inUse) sum += timer->multiple;
    // With x2 and x4 running the sum is 6; when x4 ends it is 2, and with none left the neutral 1
    // replaces 0, which would wipe out the income.
    const float value = sum == 0.0f ? 1.0f : sum;
    if (value == TotalMul) return;
    TotalMul = value;
    Send::SendMsg(SendType::TotalBoostMulChange);
}

void BoostMgr::AddBoost(int index, bool use, bool showTip) {
    BoostInfo* info = GetInfo(index);
    if (info == nullptr) return;
    info->Add(showTip);
    if (use) info->Use(1);
}

void BoostMgr::AddTime(BoostType type, std::int64_t seconds) {
    if (BoostTimer* timer = GetTimer(type)) timer->AddTime(seconds);
}

BoostInfo* BoostMgr::GetInfo(int index) const {
    for (const auto& info : infoList)
        if (info->index == index) return info.get();
    return nullptr;
}

BoostTimer* BoostMgr::GetTimer(BoostType type) const {
    for (const auto& timer : timerList)
        if (timer->type == type) return timer.get();
    return nullptr;
}

std::vector<std::pair<float, std::int64_t>> BoostMgr::GetUseTimeDic() const {
    std::vector<std::pair<float, std::int64_t>> dic;
    for (const auto& timer : timerList)
        if (timer->GetChange() >= 1) dic.emplace_back(timer->multiple, timer->GetChange());
    // With 300 seconds left on x2 and 100 on x4 the result is (4, 100), (2, 300); equal times keep
    // enumeration order.
    std::stable_sort(dic.begin(), dic.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    return dic;
}

// Every save moves the stamp `GetChange` measures from, so what was left at the previous save can
// no longer be read afterwards.
void BoostMgr::QuitGame() {
    for (auto& timer : timerList)
        timer->QuitGame();
}

double BoostMgr::UseTimeWarp(std::int64_t seconds) {
    const double income = FactoryMgr::Instance().FactorysPerSecondIncome * static_cast<double>(seconds);
    CurrencyMgr::Instance().AddCoin(income);
    return income;
}
