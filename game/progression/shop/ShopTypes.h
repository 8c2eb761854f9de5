// Small enumerations of the diamond shop.
#pragma once

#include <cstdint>

/// What an attempt to get a shop item came to.
enum class UnLockItemResult : std::int32_t { Unlocked = 0, Fail = 1, Success = 2 };
