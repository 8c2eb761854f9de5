/*
 * Maps the game's value kinds onto the int, float and text entries of the preference store. Bools
 * go through the int pair; longs, doubles and dates go through the text pair, so their getters
 * must also cope with text that does not parse. The range getters build on the plain ones and
 * correct only what they return: the store keeps the old value until something writes the key.
 */
#include "game/frame/LocalSave.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/prefs/PrefStore.h"

int LocalSave::GetInt(std::string_view key, int defaultValue) {
    return engine::GetPrefStore().GetInt(key, defaultValue);
}
void LocalSave::SetInt(std::string_view key, int value) {
    engine::GetPrefStore().SetInt(key, value);
}

float LocalSave::GetFloat(std::string_view key, float defaultValue) {
    return engine::GetPrefStore().GetFloat(key, defaultValue);
}
void LocalSave::SetFloat(std::string_view key, float value) {
    engine::GetPrefStore().SetFloat(key, value);
}

std::string LocalSave::GetString(std::string_view key, std::string_view defaultValue) {
    return engine::GetPrefStore().GetString(key, defaultValue);
}
void LocalSave::SetString(std::string_view key, std::string_view value) {
    engine::GetPrefStore().SetString(key, value);
}

bool LocalSave::GetBool(std::string_view key, bool defaultValue) {
    // The default travels as 1 or 0, so an absent key gives it back through the same comparison.
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}
void LocalSave::SetBool(std::string_view key, bool value) {
    SetInt(key, value ? 1 : 0);
}

std::int64_t LocalSave::GetLong(std::string_view key) {
    return engine::ParseInt64(GetString(key, "0")).value_or(0);
}
void LocalSave::SetLong(std::string_view key, std::int64_t value) {
    // Kept as text because the store's number kinds are too narrow: 3000000001 overflows a 32-bit
    // int and would be rounded by a float.
    SetString(key, engine::FormatInt(value));
}

bool LocalSave::TryGetDouble(std::string_view key, double& value) {
    // Set before the first exit, so a caller that gets false still holds 0.
    value = 0.0;
    // An absent key counts as success and logs nothing.
    if (!HasKey(key)) return true;
    // A value of another kind reads as the default: a text that no number can be tells it apart.
    static constexpr std::string_view kNotText = "\x01not a text\x01";
    const std::string text = GetString(key, kNotText);
    if (text == kNotText) {
        // The lowest int and NaN are defaults that mean "no int" and "no float" here. The int is
        // tried first, and 0 is the last resort.
        constexpr int kNoInt = std::numeric_limits<int>::min();
        const int i = GetInt(key, kNoInt);
        const float f = GetFloat(key, std::numeric_limits<float>::quiet_NaN());
        value = i != kNoInt ? static_cast<double>(i) : std::isfinite(f) ? static_cast<double>(f) : 0.0;
        engine::LogError(std::string(key) + " Error:a number stored as " + (i != kNoInt ? "an int" : "a float") +
                         ", read as " + engine::FormatDouble(value));
        return true;
    }
    if (auto parsed = engine::ParseDouble(text); parsed && std::isfinite(*parsed)) {
        value = *parsed;
        return true;
    }
    engine::LogError(text + " Error:Input string was not in a correct format. (" + std::string(key) + ")");
    return false;
}

int LocalSave::GetIntIn(std::string_view key, int defaultValue, int min, int max) {
    const int value = GetInt(key, defaultValue);
    // With 1 to 10, a stored 0 gives 1 and a stored 25 gives 10. The default passes the same
    // check, so it should lie inside the range, and min must not exceed max.
    if (value >= min && value <= max) return value;
    const int kept = value < min ? min : max;
    engine::LogError(std::string(key) + " Error:" + std::to_string(value) + " is outside " + std::to_string(min) +
                     " to " + std::to_string(max) + ", read as " + std::to_string(kept));
    return kept;
}

double LocalSave::GetDoubleIn(std::string_view key, double min, double max) {
    const double value = GetDouble(key);
    // TryGetDouble lets only finite numbers out, and this relies on it: a NaN would fail both
    // comparisons and come back as max.
    if (value >= min && value <= max) return value;
    const double kept = value < min ? min : max;
    engine::LogError(std::string(key) + " Error:" + engine::FormatDouble(value) + " is outside " +
                     engine::FormatDouble(min) + " to " + engine::FormatDouble(max) + ", read as " +
                     engine::FormatDouble(kept));
    return kept;
}

std::int64_t LocalSave::GetLongIn(std::string_view key, std::int64_t min, std::int64_t max) {
    // An absent key reads as 0, so a range that starts above it, say 5 to 10, yields 5 and an
    // error line.
    const std::int64_t value = GetLong(key);
    if (value >= min && value <= max) return value;
    const std::int64_t kept = value < min ? min : max;
    engine::LogError(std::string(key) + " Error:" + std::to_string(value) + " is outside " + std::to_string(min) +
                     " to " + std::to_string(max) + ", read as " + std::to_string(kept));
    return kept;
}

double LocalSave::GetDouble(std::string_view key) {
    double value = 0.0;
    TryGetDouble(key, value);
    return value;
}

std::string LocalSave::FormatDouble(double value) {
    // Fractions are lost on the way in: 1234.6 is stored as "1235".
    return engine::FormatWhole(value);
}
void LocalSave::SetDouble(std::string_view key, double value) {
    SetString(key, FormatDouble(value));
}

DateTime LocalSave::GetDate(std::string_view key, const DateTime& defaultValue) {
    // Tested apart from parsing so that an absent key takes the default silently, while unreadable
    // text also leaves an error line.
    if (!HasKey(key)) return defaultValue;
    const std::string text = GetString(key, "");
    if (auto date = DateTime::Parse(text)) return *date;
    engine::LogError("LocalSave: " + std::string(key) + " holds no date: " + text);
    return defaultValue;
}
void LocalSave::SetDate(std::string_view key, const DateTime& value) {
    SetString(key, value.ToString());
}

bool LocalSave::HasKey(std::string_view key) {
    return engine::GetPrefStore().HasKey(key);
}
void LocalSave::DeleteKey(std::string_view key) {
    engine::GetPrefStore().DeleteKey(key);
}
void LocalSave::SaveAll() {
    engine::GetPrefStore().SaveAll();
}
void LocalSave::DeleteAll() {
    engine::GetPrefStore().DeleteAll();
}
