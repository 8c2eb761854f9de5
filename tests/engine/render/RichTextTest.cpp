/*
 * Checks the rich text parser, the function that strips its tags and the colour parser against
 * literal inputs. The parser cases sit in one table that pairs a string with the spans it must
 * give, so a new case needs only a new row. Malformed input counts as ordinary text there, while a
 * bad colour string on its own gives an empty optional.
 */
#include <gtest/gtest.h>

#include "engine/render/RichText.h"

using engine::Color;
using engine::ParseRichText;
using engine::RichSpan;

namespace {

struct Case {
    const char* name;
    const char* text;
    // A span holds text, colour, size and bold, in that order; empty braces for colour or size
    // mean that no tag set it.
    std::vector<RichSpan> expected;
};

const Color kYellow{1, 1, 0, 1};
const Color kRed{1, 0, 0, 1};

} // namespace

TEST(RichText, ParsesTagsAndKeepsEverythingElseAsText) {
    const Case cases[] = {
        {"plain", "Collect 500", {{"Collect 500", {}, {}, false}}},
        {"short hex colour",
         "a<color=#ff0>b</color>c",
         {{"a", {}, {}, false}, {"b", kYellow, {}, false}, {"c", {}, {}, false}}},
        {"named colour and size",
         "<color=red>x</color><size=30>y</size>",
         {{"x", kRed, {}, false}, {"y", {}, 30.0f, false}}},
        {"a colour name in capitals, as the income texts write it",
         "<color=Red>x</color>",
         {{"x", kRed, {}, false}}},
        {"nested tags",
         "<color=#ff0000><b>hot <size=+4>deal</size></b></color>",
         {{"hot ", kRed, {}, true}, {"deal", kRed, 24.0f, true}}},
        {"relative size in percent", "<size=50%>half</size>", {{"half", {}, 10.0f, false}}},
        {"unknown tag stays", "<i>x</i>", {{"<i>x</i>", {}, {}, false}}},
        {"bad colour stays", "<color=#zz>x</color>", {{"<color=#zz>x</color>", {}, {}, false}}},
        {"stray brackets", "3 < 5 > 2", {{"3 < 5 > 2", {}, {}, false}}},
        {"unclosed tag runs to the end", "<b>bold", {{"bold", {}, {}, true}}},
        {"closing without opening", "a</b>c", {{"a</b>c", {}, {}, false}}},
        {"empty spans are dropped", "<b></b>x", {{"x", {}, {}, false}}},
        {"zero size is no tag", "<size=0>x</size>", {{"<size=0>x</size>", {}, {}, false}}},
    };
    // Relative sizes build on the base size of 20 passed here: +4 gives 24 and 50% gives 10.
    for (const Case& c : cases) {
        EXPECT_EQ(ParseRichText(c.text, 20.0f), c.expected) << c.name;
    }
}

TEST(RichText, StripShowsWhatThePlayerReads) {
    EXPECT_EQ(engine::StripRichText("<color=#0f0>+5</color> <size=30>coins</size>"), "+5 coins");
}

TEST(Color, ParsesHexForms) {
    EXPECT_EQ(Color::Parse("#ff0"), kYellow);
    // The leading # is optional, and red lands in the highest byte, alpha (80) in the lowest.
    EXPECT_EQ(Color::Parse("ff000080")->ToRGBA8(), 0xff000080u);
    // Short forms double each digit, so f00f reads as ff0000ff.
    EXPECT_EQ(Color::Parse("#f00f")->ToRGBA8(), 0xff0000ffu);
    EXPECT_FALSE(Color::Parse("#ff00f").has_value());
    EXPECT_FALSE(Color::Parse("").has_value());
    EXPECT_FALSE(Color::Parse("#gg0").has_value());
}
