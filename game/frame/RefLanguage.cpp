/*
 * Loads one text with its translations and turns a key into display text. GetValue finds the
 * record in the shared map, TextFor picks the column for textLanguage, and GetValueParam fills
 * placeholders in the result. The platform language, curLang, is separate state: SetCurLang
 * announces it but leaves textLanguage alone.
 */
#include "game/frame/RefLanguage.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "game/frame/Send.h"

void RefLanguage::LoadByLine(const RefRow& row, int line) {
    RefBase::LoadByLine(row, line);
    Key = GetString("Key");
    CN = GetString("CN");
    DE = GetString("DE");
    ES = GetString("ES");
    FR = GetString("FR");
    ID = GetString("ID");
    IT = GetString("IT");
    JA = GetString("JA");
    KO = GetString("KO");
    PT = GetString("PT");
    RU = GetString("RU");
    TH = GetString("TH");
    TR = GetString("TR");
    VI = GetString("VI");
    ZH_TW = GetString("ZH_TW");
}

const std::string& RefLanguage::TextFor(SystemLanguage language) const {
    switch (language) {
    case SystemLanguage::French:
        return FR;
    case SystemLanguage::German:
        return DE;
    case SystemLanguage::Indonesian:
        return ID;
    case SystemLanguage::Italian:
        return IT;
    case SystemLanguage::Japanese:
        return JA;
    case SystemLanguage::Korean:
        return KO;
    case SystemLanguage::Portuguese:
        return PT;
    case SystemLanguage::Russian:
        return RU;
    case SystemLanguage::Spanish:
        return ES;
    case SystemLanguage::Thai:
        return TH;
    case SystemLanguage::Turkish:
        return TR;
    case SystemLanguage::Vietnamese:
        return VI;
    case SystemLanguage::ChineseSimplified:
        return CN;
    case SystemLanguage::ChineseTraditional:
        return ZH_TW;
    // English has no case of its own and lands here, as does a language without a column.
    default:
        return Key;
    }
}

std::string RefLanguage::GetValue(std::string_view _key) {
    if (_key.empty()) return {};
    const std::string key(_key);
    // Find is used instead of GetRef, which would log an error line for an unknown key.
    const RefLanguage* record = cacheMap.Find(key);
    std::string text;
    if (record != nullptr) text = engine::ReplaceAll(record->TextFor(textLanguage), "\\n", "\n");
    // Text is empty for an unknown key and for a blank translation; both return the key.
    if (text.empty()) {
        if (record == nullptr) engine::LogInfo("error RefLanguage key:" + key);
        return key;
    }
    return text;
}

std::string RefLanguage::GetValueParam(std::string_view _key, const std::vector<std::string>& _obj) {
    // Translation comes first, so each language can place its own placeholders: "{0}/{1}" with "3"
    // and "5" gives "3/5".
    return engine::FormatComposite(GetValue(_key), _obj);
}

void RefLanguage::SetCurLang(SystemLanguage language) {
    // Stored before sending, so a LangChange listener that calls CurLang gets the new language.
    curLang = language;
    engine::LogInfo("Set Language :" + EnumName(language));
    Send::SendMsg(SendType::LangChange);
}
