// Small enumerations of the harbour facility levels, shared by the groups, their windows and the harbour.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "game/frame/EnumNames.h"

/// The tag of a facility group: the tower and the fish processing are buildings, the tow boats a city trade.
enum class ShipLvGroupType : std::int32_t { Build = 0, City = 1 };
template <> struct EnumTraits<ShipLvGroupType> {
    static constexpr std::string_view typeName = "ShipLvGroupType";
    static constexpr std::array<std::pair<ShipLvGroupType, std::string_view>, 2> members{{
        {ShipLvGroupType::Build, "Build"},
        {ShipLvGroupType::City, "City"},
    }};
};
