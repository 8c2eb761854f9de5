// Reading the Unix-second stamps the boosts and the time away keep in the store.
#pragma once

#include <cstdint>
#include <string_view>

/// A stamp is a decimal 64-bit integer kept as text. Only the game writes these keys, so anything else found
/// there (a damaged save, a value of another kind) is reported and read as 0, the value of a key never set:
/// a damaged stamp then counts no time rather than an arbitrary stretch.
class StoredSeconds {
  public:
    StoredSeconds() = delete;

    /// The stamp under `key`: 0 when absent; 0 and the error line "<key> Error:<text>" when malformed.
    static std::int64_t Read(std::string_view key);
    static void Write(std::string_view key, std::int64_t seconds);
};
