// Name <-> value tables for the game's enumerations: parsing table cells and building save keys.
#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

/// Specialise for an enumeration E with
///   static constexpr std::string_view typeName = "BoostType";
///   static constexpr std::array<std::pair<E, std::string_view>, N> members = {...};
template <class E> struct EnumTraits;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumTraits<E>::typeName;
    EnumTraits<E>::members;
};

namespace enum_detail {
inline bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = char(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = char(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}
} // namespace enum_detail

/// The member's name ("Boost_x2"); a value outside the enumeration is written as its number.
template <NamedEnum E> std::string EnumName(E value) {
    for (const auto& [v, name] : EnumTraits<E>::members)
        if (v == value) return std::string(name);
    return std::to_string(static_cast<std::int64_t>(value));
}

template <NamedEnum E> constexpr bool IsDefined(E value) {
    for (const auto& [v, name] : EnumTraits<E>::members)
        if (v == value) return true;
    return false;
}

/// Parses a member name in any letter case or a member's number (optionally signed); false when the text
/// names no member of E. Surrounding white space is not accepted here: callers trim.
template <NamedEnum E> bool TryParseEnum(std::string_view text, E& out) {
    for (const auto& [v, name] : EnumTraits<E>::members) {
        if (enum_detail::EqualsNoCase(text, name)) {
            out = v;
            return true;
        }
    }
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    std::int64_t number = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (digits.empty() || ec != std::errc{} || end != digits.data() + digits.size()) return false;
    for (const auto& [v, name] : EnumTraits<E>::members) {
        if (static_cast<std::int64_t>(v) == number) {
            out = v;
            return true;
        }
    }
    return false;
}
