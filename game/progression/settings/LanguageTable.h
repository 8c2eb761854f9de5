// The fifteen display languages: their stored numbers, their text columns and their own names.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/frame/SystemLanguage.h"

/// One language the game is written in. `value` is the number saved under "CurLanguage" (the platform's
/// system-language numbering), `name` how the language calls itself on the language buttons.
struct LanguageEntry {
    int value;
    SystemLanguage text;
    std::string_view name;
};

namespace Lang {
inline constexpr int Chinese = 6;  ///< plain Chinese, shown as Simplified Chinese
inline constexpr int English = 10;
inline constexpr int ChineseSimplified = 40;
inline constexpr int Unknown = 42;
} // namespace Lang

/// In the order of the language window.
inline constexpr std::array<LanguageEntry, 15> kLanguages{{
    {10, SystemLanguage::English, "English"},
    {40, SystemLanguage::ChineseSimplified, "简体中文"},
    {41, SystemLanguage::ChineseTraditional, "繁體中文"},
    {15, SystemLanguage::German, "Deutsch"},
    {34, SystemLanguage::Spanish, "Español"},
    {14, SystemLanguage::French, "français"},
    {20, SystemLanguage::Indonesian, "Bahasa Indonesia"},
    {21, SystemLanguage::Italian, "Italiano"},
    {22, SystemLanguage::Japanese, "日本語"},
    {23, SystemLanguage::Korean, "한국어"},
    {28, SystemLanguage::Portuguese, "português"},
    {30, SystemLanguage::Russian, "русский"},
    {36, SystemLanguage::Thai, "ไทย"},
    {37, SystemLanguage::Turkish, "Türkçe"},
    {39, SystemLanguage::Vietnamese, "Tiếng Việt"},
}};

/// The entry of a stored value, or nullptr when the game has no texts in it.
const LanguageEntry* FindLanguage(int value);
/// The device's language in the stored numbering, from its locale ("pt_BR" gives 28, "zh" gives 6, "nl_NL"
/// gives 9); Unknown when the locale names no language of that numbering the game knows of.
int DeviceLanguageValue();
/// The language a first start picks: the device's, plain Chinese as Simplified, anything else as English.
int ChooseStartLanguage();
