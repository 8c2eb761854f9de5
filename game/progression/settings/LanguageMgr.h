// The display language: chosen at first start from the device, then the player's choice.
#pragma once

#include <string>

#include "game/frame/Singleton.h"
#include "game/progression/settings/LanguageTable.h"

/// Keeps the language in which every text of the game is shown. Setting it saves "CurLanguage", points the
/// language table at that language's column and sends `LangChange`, on which every localized label
/// re-renders.
class LanguageMgr : public Singleton<LanguageMgr> {
public:
    static constexpr const char* CUR_LANGUAGE_KEY = "CurLanguage";

    void Init();
    int CurLang() const { return m_curLang; }
    void SetCurLang(int language);
    void SwitchLanguage(int language) { SetCurLang(language); }
    /// How the current language calls itself.
    std::string GetLangDes() const;

private:
    int m_curLang = Lang::English;
};
