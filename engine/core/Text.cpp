/*
 * Cuts, compares, converts and formats text byte by byte, without the locale. Trimming and
 * splitting return views into the caller's text, which must outlive them, while changing and
 * formatting return new strings. The number parsers share one path: trim, drop a plus sign,
 * convert with std::from_chars and demand that the whole text was used; the narrower ones add a
 * range or finiteness test. FormatFixed writes the exact decimal expansion and leaves the rounding
 * to RoundDecimalText.
 */
#include "engine/core/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
char UpperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Expects a NaN or an infinity. NaN is tested first because it compares false with everything and
// would otherwise come out as "Infinity".
std::string NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

// Drops one leading '+' (std::from_chars takes only '-'); a sign after it is not a number.
bool StripPlus(std::string_view& s) {
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        // Refuses "+", "++5" and "+-5"; without this test from_chars would read the last one as
        // -5.
        if (s.empty() || s.front() == '-' || s.front() == '+') return false;
    }
    return true;
}

// Rounds the digits of an exact decimal text ("-123.4567...") to `decimals` places, half away from zero.
std::string RoundDecimalText(std::string_view exact, int decimals) {
    const bool negative = !exact.empty() && exact.front() == '-';
    if (negative) exact.remove_prefix(1);
    const size_t point = exact.find('.');
    const std::string_view intPart = exact.substr(0, point);
    // Views, not copies: the exact text of a double runs to a thousand digits, of which a few are kept.
    const std::string_view frac =
        point == std::string_view::npos ? std::string_view() : exact.substr(point + 1);
    const size_t wanted = static_cast<size_t>(decimals);
    // One digit decides, since the text is exact: 2.675 is stored as 2.67499..., so for two places
    // the digit looked at is 4 and the result is "2.67".
    const bool roundUp = frac.size() > wanted && frac[wanted] >= '5';
    const size_t kept = std::min(frac.size(), wanted);
    std::string digits;
    digits.reserve(intPart.size() + wanted);
    // Integer and fraction digits are joined without the point, so that a carry can run across it;
    // missing places are filled with zeros.
    digits.append(intPart).append(frac.substr(0, kept)).append(wanted - kept, '0');
    if (roundUp) {
        int i = static_cast<int>(digits.size()) - 1;
        for (; i >= 0; --i) {
            if (digits[i] == '9') {
                digits[i] = '0';
            } else {
                ++digits[i];
                break;
            }
        }
        // Only nines were left: "9.996" to two places goes from "999" through "000" to "1000".
        if (i < 0) digits.insert(digits.begin(), '1');
    }
    // Counted from the right end, so a digit added by the carry falls before the point: 4 - 2 = 2
    // gives "10.00".
    const size_t intDigits = digits.size() - decimals;
    std::string out;
    bool allZero = digits.find_first_not_of('0') == std::string::npos;
    // A negative value that rounds to zero loses its sign: -0.001 to two places is "0.00".
    if (negative && !allZero) out.push_back('-');
    out.append(digits, 0, intDigits);
    if (decimals > 0) {
        out.push_back('.');
        out.append(digits, intDigits, std::string::npos);
    }
    return out;
}

} // namespace

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view TrimStart(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && IsSpace(s[i]))
        ++i;
    return s.substr(i);
}

std::string_view TrimEnd(std::string_view s) {
    size_t n = s.size();
    while (n > 0 && IsSpace(s[n - 1]))
        --n;
    return s.substr(0, n);
}

std::string_view Trim(std::string_view s) {
    return TrimEnd(TrimStart(s));
}

std::vector<std::string_view> Split(std::string_view s, char separator) {
    // The view of the local separator is needed only during the call, because the pieces refer to
    // s.
    return Split(s, std::string_view(&separator, 1));
}

std::vector<std::string_view> Split(std::string_view s, std::string_view separator) {
    std::vector<std::string_view> parts;
    // An empty separator would be found at the same place for ever, so the whole text becomes the
    // single piece.
    if (separator.empty()) {
        parts.push_back(s);
        return parts;
    }
    size_t start = 0;
    for (;;) {
        const size_t at = s.find(separator, start);
        if (at == std::string_view::npos) break;
        parts.push_back(s.substr(start, at - start));
        start = at + separator.size();
    }
    // Runs even when the text ends in a separator, where it adds the last, empty piece.
    parts.push_back(s.substr(start));
    return parts;
}

int CompareIgnoreCase(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // Compared as unsigned, so that bytes from 0x80 up sort after ASCII whether or not char is
        // signed.
        const auto ca = static_cast<unsigned char>(LowerAscii(a[i]));
        const auto cb = static_cast<unsigned char>(LowerAscii(b[i]));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    // The common part is equal, so the shorter text comes first: "ab" before "ABC".
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CompareIgnoreCase(a, b) == 0;
}

std::string ToLowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = LowerAscii(c);
    return out;
}

std::string ToUpperAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = UpperAscii(c);
    return out;
}

std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to) {
    // An empty text to look for would match without moving on, and the loop would not end.
    if (from.empty()) return std::string(s);
    std::string out;
    out.reserve(s.size());
    size_t start = 0;
    for (;;) {
        const size_t at = s.find(from, start);
        if (at == std::string_view::npos) break;
        out.append(s, start, at - start);
        out.append(to);
        // The search goes on behind the match in s, so inserted text is not searched again and
        // replacing "a" by "aa" ends.
        start = at + from.size();
    }
    out.append(s, start, std::string_view::npos);
    return out;
}

namespace {
// The length of the well-formed UTF-8 sequence at s[i], or 0 when it is malformed.
size_t Utf8SequenceLength(std::string_view s, size_t i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) return 1;
    size_t len;
    uint32_t cp;
    // The lead byte ranges leave out 0xC0 and 0xC1, which could only start overlong forms, and
    // everything above 0xF4; those and stray continuation bytes end in the last branch.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3;
        cp = b0 & 0x0F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4;
        cp = b0 & 0x07;
    } else {
        return 0;
    }
    // The text ends inside the sequence; this must be known before the loop reads the following
    // bytes.
    if (i + len > s.size()) return 0;
    for (size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 through 0x82 to 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
    }
    if ((len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000)) return 0; // overlong
    if (cp >= 0xD800 && cp <= 0xDFFF) return 0;                           // surrogate
    // Still needed after the lead byte test, as F4 can begin sequences up to 0x13FFFF.
    if (cp > 0x10FFFF) return 0;
    return len;
}
} // namespace

bool IsValidUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const size_t len = Utf8SequenceLength(s, i);
        if (len == 0) return false;
        i += len;
    }
    return true;
}

size_t Utf8Length(std::string_view s) {
    size_t count = 0;
    for (size_t i = 0; i < s.size(); ++count) {
        const size_t len = Utf8SequenceLength(s, i);
        // Steps over a single byte when malformed, so that a good sequence right behind it is
        // still counted as one.
        i += len == 0 ? 1 : len;
    }
    return count;
}

std::string FormatDouble(double value) {
    if (!std::isfinite(value)) return NonFinite(value);
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

std::string FormatFixed(double value, int decimals) {
    if (!std::isfinite(value)) return NonFinite(value);
    // A negative count would turn into a huge size_t in RoundDecimalText.
    if (decimals < 0) decimals = 0;
    if (decimals > 99) decimals = 99;
    // Every double is exact with 1074 decimals; rounding that text ourselves gives half away from zero on
    // the true value, where printf-style rounding would go half to even.
    static thread_local char buf[1500];
    // A sign, 309 integer digits, the point and 1074 decimals make at most 1385 characters, so the
    // buffer is large enough.
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 1074);
    return RoundDecimalText(std::string_view(buf, r.ptr - buf), decimals);
}

std::string FormatWhole(double value) {
    if (!std::isfinite(value)) return NonFinite(value);
    double rounded = std::round(value);
    // Rounding -0.3 gives -0.0, which equals 0.0 and is replaced by the positive zero.
    if (rounded == 0.0) rounded = 0.0; // no "-0"
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, rounded, std::chars_format::fixed, 0);
    return std::string(buf, r.ptr);
}

std::string FormatInt(int64_t value) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

std::string FormatGrouped(int64_t value) {
    // Working on the digits as text avoids negating the value, which would overflow for the
    // smallest int64_t.
    const std::string digits = FormatInt(value);
    const size_t start = digits.front() == '-' ? 1 : 0;
    std::string out(digits, 0, start);
    const size_t n = digits.size() - start;
    for (size_t i = 0; i < n; ++i) {
        // A comma goes where the digits still to come are a multiple of three: for 1234567 n is 7,
        // so before i = 1 and i = 4.
        if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[start + i]);
    }
    return out;
}

std::optional<double> ParseDouble(std::string_view s) {
    s = Trim(s);
    if (!StripPlus(s) || s.empty()) return std::nullopt;
    double value = 0.0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    // from_chars stops at the first character it cannot use, so "12abc" converts but leaves the
    // pointer short of the end. A number out of range, such as 1e999, sets the error code.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return value;
}

std::optional<double> ParseFinite(std::string_view s) {
    const std::optional<double> v = ParseDouble(s);
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
}

std::optional<int64_t> ParseInt64(std::string_view s) {
    s = Trim(s);
    if (!StripPlus(s) || s.empty()) return std::nullopt;
    int64_t value = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), value, 10);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return value;
}

std::optional<int32_t> ParseInt32(std::string_view s) {
    const auto v = ParseInt64(s);
    // The range is tested in 64 bits before the cast: 2147483648 parses as int64_t and is refused
    // here.
    if (!v || *v < INT32_MIN || *v > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(*v);
}

std::string FormatComposite(std::string_view pattern, std::span<const std::string> args) {
    std::string out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Doubled braces are tested before items, so "{{0}}" gives "{0}" and not an argument.
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out.push_back(c);
            ++i;
            continue;
        }
        if (c == '{') {
            const size_t close = pattern.find('}', i + 1);
            if (close != std::string_view::npos) {
                const auto index = ParseInt64(pattern.substr(i + 1, close - i - 1));
                const std::string_view inner = pattern.substr(i + 1, close - i - 1);
                // ParseInt64 would also accept " 0" or "+0"; this test leaves such items in the
                // text as written.
                const bool digitsOnly = !inner.empty() && inner.find_first_not_of("0123456789") == inner.npos;
                if (digitsOnly && index && *index >= 0 && static_cast<size_t>(*index) < args.size()) {
                    // The argument goes straight to the output and is not scanned, so braces
                    // inside it stay as they are.
                    out.append(args[static_cast<size_t>(*index)]);
                    i = close;
                    continue;
                }
            }
        }
        // For a refused item only the opening brace is copied here; the following characters go
        // through the loop in turn.
        out.push_back(c);
    }
    return out;
}

} // namespace engine
