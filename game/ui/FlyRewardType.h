// The kinds of reward the flying offer and the HUD's timer rows speak of.
#pragma once

#include <cstdint>

/// What a flying reward or a timer row of the HUD is about: a coin gift, or one of the three timed bonuses.
enum class FlyRewardType : std::int32_t { Coin = 0, AutoCollect = 1, Boost = 2, DoubleIncome = 3 };
