// Small text helpers many layers need: trimming, splitting, case-insensitive compare, "en-US" numbers and
// composite formats, independent of the process locale. All of them are safe on UTF-8 text.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// White space here is ASCII (space, tab, line feed, carriage return, vertical tab, form feed): bytes of a
/// multi-byte UTF-8 sequence are never white space, so trimming never cuts a character in half.
bool IsSpace(char c);
std::string_view Trim(std::string_view s);
std::string_view TrimStart(std::string_view s);
std::string_view TrimEnd(std::string_view s);

/// Splits at every separator; empty pieces are kept ("a,,b" gives "a", "", "b"; "" gives one empty piece).
/// The pieces view into s.
std::vector<std::string_view> Split(std::string_view s, char separator);
/// Splits at every occurrence of a separator text (which must not be empty).
std::vector<std::string_view> Split(std::string_view s, std::string_view separator);

/// ASCII letters compare without case; other bytes (UTF-8 included) compare as they are.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
/// <0, 0 or >0, like strcmp, with ASCII letters folded to lower case.
int CompareIgnoreCase(std::string_view a, std::string_view b);
std::string ToLowerAscii(std::string_view s);
std::string ToUpperAscii(std::string_view s);

/// Every occurrence of from (not empty) replaced by to.
std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to);

/// Whether s is well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
bool IsValidUtf8(std::string_view s);
/// The number of code points in well-formed UTF-8 (a malformed byte counts as one).
size_t Utf8Length(std::string_view s);

// Numbers in the "en-US" culture: "." as decimal point, "," as group separator, "-" for negatives.

/// The shortest text that reads back as the same double ("0.1", "1e+300", "-2.5"); "NaN", "Infinity",
/// "-Infinity" for the non-finite values.
std::string FormatDouble(double value);
/// Fixed decimals, rounded half away from zero ("0.00" format for decimals = 2); no group separators.
std::string FormatFixed(double value, int decimals);
/// The "0" number format: rounded half away from zero to a whole number, digits only, "-" when negative,
/// never an exponent (1e20 gives "100000000000000000000"). Non-finite values as in FormatDouble.
std::string FormatWhole(double value);
/// Whole number with group separators ("N0"): 1234567 gives "1,234,567".
std::string FormatGrouped(int64_t value);
std::string FormatInt(int64_t value);

/// A decimal number with optional sign, decimal point and exponent, surrounded by optional white space;
/// also "NaN", "Infinity", "-Infinity" (any case, also "inf"). Anything else, trailing junk included, is
/// none.
std::optional<double> ParseDouble(std::string_view s);
/// ParseDouble for what a person types (console lines): a finite number that fits a double, or none.
std::optional<double> ParseFinite(std::string_view s);
/// Optional white space, optional sign, decimal digits, optional white space; out of range is none.
std::optional<int64_t> ParseInt64(std::string_view s);
std::optional<int32_t> ParseInt32(std::string_view s);

/// A composite format: "{0}" is replaced by args[0] and so on, "{{" and "}}" are literal braces.
/// A reference to a missing argument or a malformed item is left in the text as written.
std::string FormatComposite(std::string_view pattern, std::span<const std::string> args);

} // namespace engine
