#include "game/progression/boosts/StoredSeconds.h"

#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "game/frame/LocalSave.h"

std::int64_t StoredSeconds::Read(std::string_view key) {
    if (!LocalSave::HasKey(key)) return 0;
    // A value stored as another kind reads as the default: a text that no stamp can be tells it apart.
    static constexpr std::string_view kNotText = "\x01not a text\x01";
    const std::string text = LocalSave::GetString(key, kNotText);
    if (text == kNotText) {
        engine::LogError(std::string(key) + " Error:not a text");
        return 0;
    }
    const auto value = engine::ParseInt64(text);
    if (!value || engine::Trim(text).size() != text.size()) {
        engine::LogError(std::string(key) + " Error:" + text);
        return 0;
    }
    // A stamp beyond the calendar the clock knows is none the game wrote; kept within it, the arithmetic
    // of the countdowns cannot overflow.
    if (*value < 0 || *value > engine::kLatestUtcMs / 1000) {
        const std::int64_t kept = *value < 0 ? 0 : engine::kLatestUtcMs / 1000;
        engine::LogError(std::string(key) + " Error:" + text + " is outside the calendar, read as " +
                         std::to_string(kept));
        return kept;
    }
    return *value;
}

void StoredSeconds::Write(std::string_view key, std::int64_t seconds) {
    LocalSave::SetLong(key, seconds);
}
