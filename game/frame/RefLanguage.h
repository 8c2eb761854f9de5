// The RefLanguage record: one text of the game in every language it is written in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/frame/RefRecord.h"
#include "game/frame/SystemLanguage.h"

/// One text shown to the player. `Key` is at the same time the English text; the other columns hold the
/// translations. GetValue picks the column of the display language the language manager has chosen
/// (SetTextLanguage); a missing translation shows the English text.
class RefLanguage : public RefRecord<RefLanguage, std::string> {
  public:
    static constexpr std::string_view ClassName = "RefLanguage";

    std::string Key;
    std::string CN;
    std::string DE;
    std::string ES;
    std::string FR;
    std::string ID;
    std::string IT;
    std::string JA;
    std::string KO;
    std::string PT;
    std::string RU;
    std::string TH;
    std::string TR;
    std::string VI;
    std::string ZH_TW;

    std::string GetFirstKeyName() const override { return "Key"; }
    void LoadByLine(const RefRow& row, int line) override;

    /// The text of `_key` in the display language, with every "\n" (backslash, n) turned into a line break;
    /// the key itself when there is no text for it (logged, as information, when the key is unknown).
    static std::string GetValue(std::string_view _key);
    /// GetValue(_key) as a composite format: "{0}" is _obj[0] and so on.
    static std::string GetValueParam(std::string_view _key, const std::vector<std::string>& _obj);

    /// The translation column of a language (English: Key).
    const std::string& TextFor(SystemLanguage language) const;

    /// The platform language value. Setting it logs "Set Language :<name>" and sends `LangChange`.
    static SystemLanguage CurLang() { return curLang; }
    static void SetCurLang(SystemLanguage language);

    /// The display language GetValue uses; the language manager keeps it on the player's choice.
    static SystemLanguage TextLanguage() { return textLanguage; }
    static void SetTextLanguage(SystemLanguage language) { textLanguage = language; }

  private:
    static inline SystemLanguage curLang = SystemLanguage::English;
    static inline SystemLanguage textLanguage = SystemLanguage::English;
};
