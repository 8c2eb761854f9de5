// The kinds of tips: a hint or a gift.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "game/frame/EnumNames.h"

/// Which group a tip belongs to: hints point to features, gifts pay.
enum class TipType : std::int32_t { Guide = 0, Gift = 1 };

template <> struct EnumTraits<TipType> {
    static constexpr std::string_view typeName = "TipType";
    static constexpr std::array<std::pair<TipType, std::string_view>, 2> members{{
        {TipType::Guide, "Guide"},
        {TipType::Gift, "Gift"},
    }};
};
