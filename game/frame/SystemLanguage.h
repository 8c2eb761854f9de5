// The languages a device can report, and the ones the game's texts are written in.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "game/frame/EnumNames.h"

/// A device or display language. The game's texts exist in English, Simplified and Traditional Chinese,
/// German, Spanish, French, Indonesian, Italian, Japanese, Korean, Portuguese, Russian, Thai, Turkish and
/// Vietnamese; plain `Chinese` counts as Simplified Chinese, anything else falls back to English.
enum class SystemLanguage : std::int32_t {
    English = 0,
    ChineseSimplified,
    ChineseTraditional,
    Chinese,
    German,
    Spanish,
    French,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Portuguese,
    Russian,
    Thai,
    Turkish,
    Vietnamese,
    Arabic,
    Dutch,
    Polish,
    Unknown,
};

template <> struct EnumTraits<SystemLanguage> {
    static constexpr std::string_view typeName = "SystemLanguage";
    static constexpr std::array<std::pair<SystemLanguage, std::string_view>, 20> members{{
        {SystemLanguage::English, "English"},
        {SystemLanguage::ChineseSimplified, "ChineseSimplified"},
        {SystemLanguage::ChineseTraditional, "ChineseTraditional"},
        {SystemLanguage::Chinese, "Chinese"},
        {SystemLanguage::German, "German"},
        {SystemLanguage::Spanish, "Spanish"},
        {SystemLanguage::French, "French"},
        {SystemLanguage::Indonesian, "Indonesian"},
        {SystemLanguage::Italian, "Italian"},
        {SystemLanguage::Japanese, "Japanese"},
        {SystemLanguage::Korean, "Korean"},
        {SystemLanguage::Portuguese, "Portuguese"},
        {SystemLanguage::Russian, "Russian"},
        {SystemLanguage::Thai, "Thai"},
        {SystemLanguage::Turkish, "Turkish"},
        {SystemLanguage::Vietnamese, "Vietnamese"},
        {SystemLanguage::Arabic, "Arabic"},
        {SystemLanguage::Dutch, "Dutch"},
        {SystemLanguage::Polish, "Polish"},
        {SystemLanguage::Unknown, "Unknown"},
    }};
};
