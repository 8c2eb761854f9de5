// Hashing strings and string views alike, so that maps keyed by std::string are searched without a copy.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

/// The hash of a text, whichever form it comes in: with std::equal_to<> it lets find() take a string_view.
struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

/// A map keyed by text that is searched by std::string_view (or a literal) without making a std::string.
template <class V> using StringMap = std::unordered_map<std::string, V, StringHash, std::equal_to<>>;

} // namespace engine
