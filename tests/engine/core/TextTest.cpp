/*
 * Checks the text helpers: trimming and splitting, ASCII case folding, UTF-8 checks, number
 * formatting and parsing, and numbered placeholders. Most tests are tables of input and expected
 * output run through one loop. Two rules recur: bytes outside ASCII are never changed or taken for
 * white space, and numbers look the same whatever locale the process has set.
 */
#include "engine/core/Text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace engine;

TEST(Text, TrimAndSplitKeepUtf8AndEmptyPieces) {
    EXPECT_EQ(Trim(" \t\r\nKey \r"), "Key");
    EXPECT_EQ(Trim("   "), "");
    // C2 A0 is the no-break space, which some locale-aware character tests would treat as white
    // space byte by byte.
    EXPECT_EQ(Trim("\xC2\xA0x\xC2\xA0"), "\xC2\xA0x\xC2\xA0")
        << "bytes of a UTF-8 character are not white space";
    EXPECT_EQ(TrimStart("  a "), "a ");
    EXPECT_EQ(TrimEnd("  a "), "  a");

    // Each separator adds a piece, even an empty one, so three tabs give four pieces and an empty
    // text gives one.
    EXPECT_EQ(Split("a\t\tb\t", '\t'), (std::vector<std::string_view>{"a", "", "b", ""}));
    EXPECT_EQ(Split("", ','), (std::vector<std::string_view>{""}));
    EXPECT_EQ(Split("1::2::", "::"), (std::vector<std::string_view>{"1", "2", ""}));
    // Splitting on a byte is sound for an ASCII separator, because every byte of a multi-byte
    // UTF-8 character is 0x80 or above.
    EXPECT_EQ(Split("鱼\t船", '\t'), (std::vector<std::string_view>{"鱼", "船"}));
}

TEST(Text, CaseInsensitiveCompareFoldsAsciiOnly) {
    EXPECT_TRUE(EqualsIgnoreCase("BOOST_X2", "boost_x2"));
    EXPECT_FALSE(EqualsIgnoreCase("boost_x2", "boost_x20"));
    EXPECT_FALSE(EqualsIgnoreCase("Ä", "ä")) << "non-ASCII bytes compare as they are";
    EXPECT_LT(CompareIgnoreCase("apple", "Banana"), 0);
    EXPECT_GT(CompareIgnoreCase("b", "A"), 0);
    // When one text is a prefix of the other, the shorter sorts first.
    EXPECT_LT(CompareIgnoreCase("ab", "ABC"), 0);
    EXPECT_EQ(ToLowerAscii("True ÄÖ"), "true ÄÖ");
    EXPECT_EQ(ToUpperAscii("cn"), "CN");
    EXPECT_EQ(ReplaceAll("a\\nb\\n", "\\n", "\n"), "a\nb\n");
}

TEST(Text, Utf8Validation) {
    struct Case {
        const char* text;
        bool valid;
        size_t length;
    };
    // Length counts characters, so two Chinese characters, a space and "x2" give 5. In the
    // malformed rows each bad byte counts as one: "ab" plus two stray bytes gives 4.
    const Case cases[] = {
        {"plain", true, 5},
        {"金币 x2", true, 5},
        {"\xF0\x9F\x90\x9F", true, 1},  // a fish, four bytes
        {"\xC0\xAF", false, 2},         // overlong '/'
        {"\xED\xA0\x80", false, 3},     // a surrogate
        {"\xF4\x90\x80\x80", false, 4}, // above U+10FFFF
        {"ab\xE9\x87", false, 4},       // cut short
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsValidUtf8(c.text), c.valid) << c.text;
        EXPECT_EQ(Utf8Length(c.text), c.length) << c.text;
    }
}

TEST(Text, NumbersAreWrittenInEnUsWhateverTheProcessLocale) {
    // A locale with a decimal comma must not leak into saved numbers.
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // The text returned by setlocale may be overwritten by the next call, so it is copied before
    // the locale changes.
    const std::string saved = previous ? previous : "C";
    std::setlocale(LC_ALL, "de_DE.UTF-8");

    struct Case {
        double value;
        const char* whole;
        const char* fixed2;
    };
    // 0.125 * 100 is exactly 12.5 and rounds to 13, while 9.995 is stored slightly low and gives
    // 9.99. Scaling by 100 in floating point could round that product up to a half and give 10.00.
    const Case cases[] = {
        {0.0, "0", "0.00"},
        {2.5, "3", "2.50"},
        {-2.5, "-3", "-2.50"}, // halves round away from zero
        {0.125, "0", "0.13"},  // an exact binary half at the second decimal
        {-0.3, "0", "-0.30"},  // no "-0"
        {1234567.891, "1234568", "1234567.89"},
        {1e20, "100000000000000000000", "100000000000000000000.00"},
        {9.995, "10", "9.99"}, // 9.995 is a little below the half in binary
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatWhole(c.value), c.whole) << c.value;
        EXPECT_EQ(FormatFixed(c.value, 2), c.fixed2) << c.value;
    }
    EXPECT_EQ(FormatFixed(0.5, 0), "1");
    // Rounding carries into a new digit: 99.96 becomes 100.0.
    EXPECT_EQ(FormatFixed(99.96, 1), "100.0");
    EXPECT_EQ(FormatDouble(0.1), "0.1");
    EXPECT_EQ(FormatDouble(-1e300), "-1e+300");
    EXPECT_EQ(FormatDouble(std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(FormatWhole(-std::numeric_limits<double>::infinity()), "-Infinity");
    EXPECT_EQ(FormatGrouped(1234567), "1,234,567");
    EXPECT_EQ(FormatGrouped(-1000), "-1,000");
    EXPECT_EQ(FormatGrouped(999), "999");
    // The smallest value has no positive counterpart in 64 bits, so the digits cannot come from
    // simply negating it.
    EXPECT_EQ(FormatInt(INT64_MIN), "-9223372036854775808");

    // The locale belongs to the whole process, so later tests would inherit it.
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(Text, ParsingAcceptsWholeNumbersOnly) {
    struct DoubleCase {
        const char* text;
        std::optional<double> value;
    };
    // White space around a number is allowed, but the rest must be used up entirely. A value too
    // large for a double, such as 1e999, is refused and does not become infinity, although the
    // word "-Infinity" is accepted.
    const DoubleCase doubles[] = {
        {"12.5", 12.5},
        {" -3e2 ", -300.0},
        {"+7", 7.0},
        {".5", 0.5},
        {"1,5", std::nullopt},
        {"12abc", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"+-1", std::nullopt},
        {"0x10", std::nullopt},
        {"1e999", std::nullopt},
    };
    for (const DoubleCase& c : doubles)
        EXPECT_EQ(ParseDouble(c.text), c.value) << "\"" << c.text << "\"";
    EXPECT_TRUE(std::isinf(*ParseDouble("-Infinity")));
    EXPECT_TRUE(std::isnan(*ParseDouble("NaN")));
    // What FormatDouble writes reads back exactly.
    for (double v : {0.1, 1.0 / 3.0, -123456789.125, 5e-324, 1.7976931348623157e308}) {
        // The values include the smallest subnormal and the largest finite double, the two ends
        // where digits are most easily lost.
        EXPECT_EQ(ParseDouble(FormatDouble(v)), v);
    }

    struct IntCase {
        const char* text;
        std::optional<int64_t> value;
    };
    // 9223372036854775807 is the largest 64-bit value, and one more is refused without wrapping or
    // clamping. Decimals and exponents are refused even when the value is whole, as in "12.0" and
    // "1e3".
    const IntCase ints[] = {
        {"1700000000", 1700000000},
        {" -42\r", -42},
        {"+5", 5},
        {"9223372036854775807", INT64_MAX},
        {"9223372036854775808", std::nullopt},
        {"12.0", std::nullopt},
        {"1e3", std::nullopt},
        {"", std::nullopt},
        {"- 1", std::nullopt},
    };
    for (const IntCase& c : ints)
        EXPECT_EQ(ParseInt64(c.text), c.value) << "\"" << c.text << "\"";
    EXPECT_EQ(ParseInt32("2147483647"), 2147483647);
    EXPECT_EQ(ParseInt32("2147483648"), std::nullopt);
}

TEST(Text, CompositeFormatFillsNumberedItems) {
    const std::vector<std::string> args{"FLOOR_LEVEL", "7", "2"};
    struct Case {
        const char* pattern;
        const char* expected;
    };
    // Doubled braces stand for one literal brace, and an item may be used more than once. With
    // three arguments the highest valid index is 2, so "{3}" is left alone.
    const Case cases[] = {
        {"{0}_{1}_{2}", "FLOOR_LEVEL_7_2"}, {"{2}{2}", "22"}, {"{{0}} is {0}", "{0} is FLOOR_LEVEL"},
        {"{3} {x} {", "{3} {x} {"}, // missing and malformed items stay as written
        {"no items", "no items"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatComposite(c.pattern, args), c.expected) << c.pattern;
}

} // namespace
