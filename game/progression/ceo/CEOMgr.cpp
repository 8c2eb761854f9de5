/*
 * Loads one CEOInfo per table row, keeps their skills summed per kind, and draws new hires. Init
 * fills infoList and runs RefreshAddition, which also answers CEOUpgrade, so GetTypeAddition is a
 * plain lookup. A hire goes from RandomHire to CEOInfo::Upgrade, and after loading, changes of the
 * hire count pass through SetHireCount so that memory and save agree.
 */
#include "game/progression/ceo/CEOMgr.h"

#include "game/economy/CurrencyMgr.h"
#include "game/frame/LocalSave.h"
#include "game/frame/Send.h"
#include "game/frame/ToolMgr.h"
#include "game/progression/ceo/CEOConsole.h"

namespace {
constexpr const char* kHireKey = "HireCEOCount";
} // namespace

void CEOMgr::Init() {
    m_hireCount = LocalSave::GetInt(kHireKey, 0);
    // A negative count would make the price negative, and paying it would add diamonds.
    if (m_hireCount < 0) SetHireCount(0);
    infoList.clear();
    for (const auto& [index, row] : RefCEO::cacheMap)
        infoList.push_back(std::make_unique<CEOInfo>(*row));
    RefreshAddition();
    // Unregistering first lets Init run again without registering the same handler twice.
    Send::UnregisterMsg(SendType::CEOUpgrade, this, &CEOMgr::RefreshAddition);
    Send::RegisterMsg(SendType::CEOUpgrade, this, &CEOMgr::RefreshAddition);
    RegisterCEOConsole();
}

float CEOMgr::GetTypeAddition(CEOSkillType kind) const {
    const auto it = additionDic.find(kind);
    return it != additionDic.end() ? it->second : 0.0f;
}

double CEOMgr::GetHireCost(int n) const {
    // With 3 hires made, n = 0 gives 20 x 3 = 60; with none made it gives 0, so CanHire passes at
    // a balance of 0.
    return static_cast<double>(kHirePrice * (n != 0 ? n : m_hireCount));
}

bool CEOMgr::CanHire(int n) const {
    return CurrencyMgr::Instance().Diamond() >= GetHireCost(n);
}

bool CEOMgr::HasCEOLock() const {
    for (const auto& info : infoList)
        if (info->Lv() < 1) return true;
    return false;
}

CEOInfo* CEOMgr::RandomHire(bool fix) {
    if (!fix && !CanHire(0)) return nullptr;
    std::vector<CEOInfo*> locked;
    int weight = 0;
    for (const auto& info : infoList) {
        if (info->Lv() > 0) continue;
        locked.push_back(info.get());
        weight += info->refCEO->Probability;
    }
    if (locked.empty()) return nullptr;
    if (!fix) {
        // Charge before counting: GetHireCost(0) reads m_hireCount, so at count 2 the price is 40,
        // but 60 once the count is raised.
        CurrencyMgr::Instance().AddDiamond(-GetHireCost(0));
        SetHireCount(m_hireCount + 1);
    }
    CEOInfo* chosen = nullptr;
    // A paid call has already raised the count, so the first hire sees 1 here, not 0.
    if (m_hireCount == 1) {
        chosen = infoList.front().get();
    } else {
        // The draw walks a running sum: weights 5, 3, 2 total 10, and r = 6 passes over the first
        // (5) and takes the second (8).
        const int r = ToolMgr::RangeWithMax(1, weight);
        int sum = 0;
        for (CEOInfo* info : locked) {
            sum += info->refCEO->Probability;
            if (sum >= r) {
                chosen = info;
                break;
            }
        }
        // Weights of 0 everywhere leave nothing to draw by weight; the first one still waiting is hired.
        if (chosen == nullptr) chosen = locked.front();
    }
    // The first CEO may already be hired (a save from before a hire count was kept): never waste a hire.
    if (chosen->Lv() > 0) chosen = locked.front();
    chosen->Upgrade(true);
    return chosen;
}

CEOInfo* CEOMgr::GetInfo(int index) const {
    for (const auto& info : infoList)
        if (info->refCEO->Index == index) return info.get();
    return nullptr;
}

void CEOMgr::Reset() {
    SetHireCount(0);
    for (const auto& info : infoList)
        info->SetLv(0);
    RefreshAddition();
}

void CEOMgr::SetHireCount(int value) {
    m_hireCount = value;
    LocalSave::SetInt(kHireKey, value);
}

void CEOMgr::RefreshAddition() {
    for (auto& [kind, value] : additionDic)
        value = 0.0f;
    for (const auto& info : infoList)
        for (const RefCEOSkill* skill : info->skillList)
            additionDic[skill->CEOSkillType] += info->GetSkillAddition(*skill);
}
