#include "game/progression/ceo/CEOInfo.h"

#include <cstdio>
#include <sstream>

#include "engine/core/Log.h"
#include "game/economy/CurrencyMgr.h"
#include "game/frame/LocalSave.h"
#include "game/frame/RefLanguage.h"
#include "game/frame/Send.h"
#include "game/progression/ceo/CEOMgr.h"

CEOInfo::CEOInfo(const RefCEO& row) : refCEO(&row) {
    int lv = LocalSave::GetInt(SaveKey(), 0);
    if (lv < 0 || lv > kMaxLv) {
        engine::LogWarning(SaveKey() + " holds level " + std::to_string(lv) + ", kept within 0 to " +
                           std::to_string(kMaxLv));
        lv = lv < 0 ? 0 : kMaxLv;
        LocalSave::SetInt(SaveKey(), lv);
    }
    m_lv = lv;
    std::stringstream list(row.Skills);
    std::string item;
    while (std::getline(list, item, ',')) {
        if (item.find_first_not_of(" ") == std::string::npos) continue;
        int index = 0;
        try {
            index = std::stoi(item);
        } catch (const std::exception&) {
            engine::LogError("RefCEO " + std::to_string(row.Index) + ": skill \"" + item +
                             "\" is not a number");
            continue;
        }
        if (const RefCEOSkill* skill = RefCEOSkill::GetRef(index)) skillList.push_back(skill);
    }
}

std::string CEOInfo::SaveKey() const {
    return "CEOLv_" + std::to_string(refCEO->Index);
}

void CEOInfo::SetLv(int value) {
    m_lv = value;
    LocalSave::SetInt(SaveKey(), value);
}

double CEOInfo::GetCost() const {
    return static_cast<double>(refCEO->Cost + 2 * m_lv - 2);
}

bool CEOInfo::CanUpgrade() const {
    return CurrencyMgr::Instance().Diamond() >= GetCost();
}

void CEOInfo::Upgrade(bool free) {
    // A video that ends after the CEO reached the top some other way must not take it past the top.
    if (IsMax()) return;
    if (!free) {
        if (!CanUpgrade()) return;
        CurrencyMgr::Instance().AddDiamond(-GetCost());
    }
    SetLv(m_lv + 1);
    // The listeners of CEOUpgrade read the additions, whatever order they subscribed in.
    CEOMgr::Instance().RefreshAddition();
    Send::SendMsg(SendType::CEOUpgrade);
}

float CEOInfo::GetSkillAddition(const RefCEOSkill& skill) const {
    return skill.Add * static_cast<float>(m_lv);
}

std::string CEOInfo::GetSkillValueText(const RefCEOSkill& skill) const {
    // "+0%" on every locked row would say nothing; the row says what hiring brings instead.
    float v = m_lv > 0 ? GetSkillAddition(skill) : skill.Add;
    if (skill.CEOSkillType != CEOSkillType::AwayTime) v *= 100.0f;
    // Six significant digits hide the float's last bits (0.05 x 3 x 100 reads 15, not 15.000001).
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6g", static_cast<double>(v));
    std::string text = buffer;
    if (text == "-0") text = "0";
    return v >= 0.0f ? "+" + text : text;
}

std::string CEOInfo::GetSkillText() const {
    std::string text;
    for (const RefCEOSkill* skill : skillList) {
        if (!text.empty()) text += "\n";
        text += RefLanguage::GetValueParam(skill->Desc, {GetSkillValueText(*skill)});
    }
    return text;
}
