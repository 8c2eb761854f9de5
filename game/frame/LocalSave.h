// The game's only door to the preference store, and how each kind of value is encoded in it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/frame/DateTime.h"
#include "game/frame/EnumNames.h"

/// Every persisted value goes through here. The store holds ints, floats and texts; bools are ints 1/0, longs
/// (timestamps, durations) are decimal text, doubles (money, counters) are whole-number decimal text, dates
/// are "en-US" general date text. Setters write into the store at once; the store commits each frame's
/// changes at the end of the frame and SaveAll makes everything durable now.
class LocalSave {
  public:
    LocalSave() = delete;

    static int GetInt(std::string_view key, int defaultValue);
    static void SetInt(std::string_view key, int value);
    /// An int keyed by an enumeration value's name.
    template <NamedEnum E> static int GetInt(E obj, int defaultValue) {
        return GetInt(EnumName(obj), defaultValue);
    }
    template <NamedEnum E> static void SetInt(E obj, int value) { SetInt(EnumName(obj), value); }

    static float GetFloat(std::string_view key, float defaultValue);
    static void SetFloat(std::string_view key, float value);

    static std::string GetString(std::string_view key, std::string_view defaultValue);
    static void SetString(std::string_view key, std::string_view value);

    /// True exactly when the stored int is 1 (an int 2 reads as false).
    static bool GetBool(std::string_view key, bool defaultValue);
    static void SetBool(std::string_view key, bool value);

    /// Text that does not parse as a 64-bit integer reads as 0, silently; an absent key reads as 0.
    static std::int64_t GetLong(std::string_view key);
    static void SetLong(std::string_view key, std::int64_t value);

    /// Written rounded to a whole number ("0" format: digits only, "-" when negative). An absent key is 0.
    /// Text that does not parse, or that is no finite number ("nan", "inf"), reads as 0 and logs
    /// "<text> Error:<why>"; TryGetDouble then returns false. A number stored as an int or a float (an older
    /// or a damaged save) is read as the number it is, with an error line naming the key.
    static double GetDouble(std::string_view key);
    static bool TryGetDouble(std::string_view key, double& value);
    static void SetDouble(std::string_view key, double value);
    /// The text SetDouble stores for `value`.
    static std::string FormatDouble(double value);

    // Values kept within their meaning when read: a stored value outside min … max (a damaged or edited
    // save) is taken at the nearest end, and one error line names the key and what it held.
    static int GetIntIn(std::string_view key, int defaultValue, int min, int max);
    static double GetDoubleIn(std::string_view key, double min, double max);
    static std::int64_t GetLongIn(std::string_view key, std::int64_t min, std::int64_t max);

    /// A date in its "en-US" general text; an absent key reads `defaultValue`. A stored text that does not
    /// parse also reads `defaultValue` and logs an error line.
    static DateTime GetDate(std::string_view key, const DateTime& defaultValue);
    static void SetDate(std::string_view key, const DateTime& value);

    static bool HasKey(std::string_view key);
    /// Removes one key; an absent key is no error.
    static void DeleteKey(std::string_view key);
    /// Forces the store to disk now (crash callbacks, focus loss, quit).
    static void SaveAll();
    /// Removes every key. Nothing in the game calls it.
    static void DeleteAll();
};
