// The placements of rewarded videos; a placement's name is what the ad layer and the ad events see.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "game/frame/EnumNames.h"

/// Where in the game a rewarded video was asked for. The names appear in save keys ("Reward_Plus_Spin") and
/// in the advertising events ("ad_Spin_Reward_Showed"), so they are spelled exactly as they have always been.
enum class AdType : std::int32_t {
    None = 0,
    Offline = 1,            ///< the offline-earnings window's double button
    Prestige = 2,           ///< the floor-reset window
    Spin = 3,               ///< the spin wheel
    TipGift = 4,            ///< the tip-gift window
    skip_unlock_time = 5,   ///< the factory overlay's skip-building button
    FreeUpgrade = 6,        ///< the free research upgrade and the facility video level-up
    fly_coin = 7,           ///< flying reward: coins
    fly_collect = 8,        ///< flying reward: auto-collect
    fly_boost = 9,          ///< flying reward: boost
    CEO = 10,               ///< a manager's video level-up
    fly_DoubleIncome = 11,  ///< flying reward: double income
    UnlockBoat = 12,        ///< a collection boat's video unlock
};

template <>
struct EnumTraits<AdType> {
    static constexpr std::string_view typeName = "AdType";
    static constexpr std::array<std::pair<AdType, std::string_view>, 13> members{{
        {AdType::None, "None"},
        {AdType::Offline, "Offline"},
        {AdType::Prestige, "Prestige"},
        {AdType::Spin, "Spin"},
        {AdType::TipGift, "TipGift"},
        {AdType::skip_unlock_time, "skip_unlock_time"},
        {AdType::FreeUpgrade, "FreeUpgrade"},
        {AdType::fly_coin, "fly_coin"},
        {AdType::fly_collect, "fly_collect"},
        {AdType::fly_boost, "fly_boost"},
        {AdType::CEO, "CEO"},
        {AdType::fly_DoubleIncome, "fly_DoubleIncome"},
        {AdType::UnlockBoat, "UnlockBoat"},
    }};
};
