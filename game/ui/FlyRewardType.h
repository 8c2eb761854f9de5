// The kinds of reward the flying offer and the HUD's timer rows speak of.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "game/frame/EnumNames.h"

/// What a flying reward or a timer row of the HUD is about: a coin gift, or one of the three timed bonuses.
enum class FlyRewardType : std::int32_t { Coin = 0, AutoCollect = 1, Boost = 2, DoubleIncome = 3 };

template <> struct EnumTraits<FlyRewardType> {
    static constexpr std::string_view typeName = "FlyRewardType";
    static constexpr std::array<std::pair<FlyRewardType, std::string_view>, 4> members{{
        {FlyRewardType::Coin, "Coin"},
        {FlyRewardType::AutoCollect, "AutoCollect"},
        {FlyRewardType::Boost, "Boost"},
        {FlyRewardType::DoubleIncome, "DoubleIncome"},
    }};
};
