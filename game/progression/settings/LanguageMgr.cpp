#include "game/progression/settings/LanguageMgr.h"

#include "game/frame/LocalSave.h"
#include "game/frame/RefLanguage.h"
#include "game/frame/Send.h"

void LanguageMgr::Init() {
    // A saved choice is used as it stands, even one the game has no texts for (they then fall back to
    // English); only a first start looks at the device.
    const int lang = LocalSave::HasKey(CUR_LANGUAGE_KEY) ? LocalSave::GetInt(CUR_LANGUAGE_KEY, Lang::English)
                                                         : ChooseStartLanguage();
    SetCurLang(lang);
}

void LanguageMgr::SetCurLang(int language) {
    m_curLang = language;
    LocalSave::SetInt(CUR_LANGUAGE_KEY, language);
    const LanguageEntry* entry = FindLanguage(language == Lang::Chinese ? Lang::ChineseSimplified : language);
    RefLanguage::SetTextLanguage(entry ? entry->text : SystemLanguage::English);
    Send::SendMsg(SendType::LangChange);
}

std::string LanguageMgr::GetLangDes() const {
    const LanguageEntry* entry = FindLanguage(m_curLang);
    return std::string(entry ? entry->name : kLanguages[0].name);
}
