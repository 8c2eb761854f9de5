// One stored preference value: its kind and its content.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace engine {

/// The kinds a preference can hold; the numbers are what the store file records in its kind column.
enum class PrefKind : int { Int = 0, Float = 1, String = 2 };

/// An int, a float or a text, as the store keeps it.
using PrefValue = std::variant<int, float, std::string>;

inline PrefKind KindOf(const PrefValue& v) {
    return static_cast<PrefKind>(v.index());
}

} // namespace engine
