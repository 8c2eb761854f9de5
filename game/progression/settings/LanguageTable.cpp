/*
 * Maps the device's locale to a stored language number and that number to a language the game has.
 * DeviceLanguageValue may name a language with no entry in kLanguages; ChooseStartLanguage uses
 * FindLanguage to catch this and falls back to English.
 */
#include "game/progression/settings/LanguageTable.h"

#include <cctype>
#include <string>

#include "engine/services/DeviceLocale.h"
#include "game/frame/LocalSave.h"

const LanguageEntry* FindLanguage(int value) {
    for (const auto& e : kLanguages)
        if (e.value == value) return &e;
    return nullptr;
}

int DeviceLanguageValue() {
    std::string locale = engine::DeviceLocale();
    // The cast matters because std::tolower is undefined for negative char values.
    for (char& c : locale) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (char& c : locale)
        if (c == '-') c = '_';
    // After the clean-up "zh-Hant-TW" is "zh_hant_tw", which splits into "zh" and "hant_tw" and
    // gives 41, Traditional Chinese. A locale without a separator leaves the rest empty.
    const std::string lang = locale.substr(0, locale.find('_'));
    const std::string rest = locale.size() > lang.size() ? locale.substr(lang.size() + 1) : std::string();
    if (lang == "zh") {
        if (rest.empty()) return Lang::Chinese;
        if (rest == "tw" || rest == "hk" || rest == "mo" || rest.starts_with("hant")) return 41;
        return Lang::ChineseSimplified;
    }
    struct Code {
        const char* iso;
        int value;
    };
    static constexpr Code codes[] = {
        {"af", 0},  {"ar", 1},  {"eu", 2},  {"be", 3},  {"bg", 4},  {"ca", 5},  {"cs", 7},  {"da", 8},
        {"nl", 9},  {"en", 10}, {"et", 11}, {"fo", 12}, {"fi", 13}, {"fr", 14}, {"de", 15}, {"el", 16},
        {"he", 17}, {"hu", 18}, {"is", 19}, {"id", 20}, {"it", 21}, {"ja", 22}, {"ko", 23}, {"lv", 24},
        {"lt", 25}, {"nb", 26}, {"no", 26}, {"pl", 27}, {"pt", 28}, {"ro", 29}, {"ru", 30}, {"sh", 31},
        {"sk", 32}, {"sl", 33}, {"es", 34}, {"sv", 35}, {"th", 36}, {"tr", 37}, {"uk", 38}, {"vi", 39},
    };
    for (const Code& c : codes)
        if (lang == c.iso) return c.value;
    return Lang::Unknown;
}

int ChooseStartLanguage() {
    int lang = DeviceLanguageValue();
    if (lang == Lang::Chinese) lang = Lang::ChineseSimplified;
    // Dutch, for example, gives 9, which has no entry, so the start language becomes 10.
    if (FindLanguage(lang) == nullptr) lang = Lang::English;
    return lang;
}
