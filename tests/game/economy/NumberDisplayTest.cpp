// Money as the player reads it: whole numbers below a thousand, then three digits and a unit suffix.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "game/frame/D2TableMgr.h"
#include "game/frame/RefUnits.h"
#include "game/frame/ToolMgr.h"

namespace {

void LoadUnits(std::string_view text) {
    RefUnits::cacheMap.Clear();
    D2TableMgr::LoadByTable<RefUnits>(RefUnits::cacheMap, D2TableMgr::LoadTableByText("units", text, 2, 3));
}

class NumberDisplayTest : public ::testing::Test {
protected:
    // Three suffixes: thousands and millions get one; billions are divided but, as the last row is never
    // used, shown bare.
    void SetUp() override { LoadUnits("units\nUnitsID\tPart\n0\tK\n1\tM\n2\tB\n"); }
};

TEST_F(NumberDisplayTest, ACNumAtTheUnitBoundaries) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {999, "999"},
        {999.4, "999"},
        {999.5, "1000"}, // below the threshold the whole number rounds halves away from zero
        {999.6, "1000"},
        {2.5, "3"},
        {-2.5, "-3"},
        {-250, "-250"},
        {-5000, "-5.00K"}, // negatives as positives, with a minus
        {-123456789, "-123.45M"},
        {1000, "1.00K"},
        {12345, "12.34K"},
        {12349.99, "12.34K"}, // cut, not rounded
        {999999, "999.99K"},
        {1e6, "1.00M"},
        {123456789, "123.45M"},
        {1e9, "1.00e9"}, // beyond the suffixes: the scientific form
        {1e200, "1.00e200"},
        {1e300, "1.00e300"},
        {-1e308, "-1.00e308"},
        {std::numeric_limits<double>::max(), "1.79e308"},
    };
    for (const auto& c : cases) EXPECT_EQ(ToolMgr::ACNum(c.value, false, 3), c.text) << c.value;
}

TEST_F(NumberDisplayTest, ScientificNotationCutsTheMantissaAndLeavesSmallAmountsWhole) {
    ToolMgr::SetNotation(ToolMgr::Notation::Scientific);
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {999, "999"}, {1000, "1.00e3"}, {12349.99, "1.23e4"}, {99999.9, "9.99e4"}, // cut, never 10.00e4
        {1e6, "1.00e6"}, {1e45, "1.00e45"}, {4.56e300, "4.56e300"}, {-5000, "-5.00e3"},
    };
    for (const auto& c : cases) EXPECT_EQ(ToolMgr::ACNum(c.value, false, 3), c.text) << c.value;
    ToolMgr::SetNotation(ToolMgr::Notation::Units);
    EXPECT_EQ(ToolMgr::ACNum(12345, false, 3), "12.34K");
}

TEST_F(NumberDisplayTest, ACNumWithOtherArguments) {
    EXPECT_EQ(ToolMgr::ACNum(12.25, true, 3), "12.3");
    EXPECT_EQ(ToolMgr::ACNum(9999, false, 4), "9999");
    EXPECT_EQ(ToolMgr::ACNum(12345, false, 4), "12.34K");
}

TEST_F(NumberDisplayTest, ACNumOfValuesThatAreNotNumbersDoesNotHang) {
    EXPECT_EQ(ToolMgr::ACNum(std::numeric_limits<double>::infinity()), "Infinity");
    EXPECT_EQ(ToolMgr::ACNum(-std::numeric_limits<double>::infinity()), "-Infinity");
    EXPECT_EQ(ToolMgr::ACNum(std::nan("")), "NaN");
}

TEST_F(NumberDisplayTest, GetUnitCoversTheTableButItsLastRow) {
    EXPECT_EQ(ToolMgr::GetUnit(-1), "");
    EXPECT_EQ(ToolMgr::GetUnit(0), "");
    EXPECT_EQ(ToolMgr::GetUnit(1), "K");
    EXPECT_EQ(ToolMgr::GetUnit(2), "M");
    EXPECT_EQ(ToolMgr::GetUnit(3), "");
    EXPECT_EQ(ToolMgr::GetUnit(40), "");
}

TEST_F(NumberDisplayTest, AGapInTheUnitsIsLoggedWhenItsSuffixIsAsked) {
    LoadUnits("units\nUnitsID\tPart\n0\tK\n2\tB\n5\tX\n");
    engine::MemoryLogSink sink;
    EXPECT_EQ(ToolMgr::GetUnit(2), "");
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Error, "error RefUnits key:1"));
}

TEST_F(NumberDisplayTest, TheShippedUnitsReachBeyondTenToTheNinety) {
    const char* assets = std::getenv("HARBOUR_ASSETS");
    engine::SetAssetsRoot(assets ? assets : HARBOUR_SOURCE_DIR "/assets");
    auto text = engine::LoadText("refdata/units");
    ASSERT_TRUE(text.has_value());
    LoadUnits(*text);
    EXPECT_EQ(ToolMgr::ACNum(1e15), "1.00aa");
    for (int power = 3; power <= 90; power += 3) {
        const std::string shown = ToolMgr::ACNum(2 * std::pow(10.0, power));
        EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(shown.back()))) << "2e" << power << " shows " << shown;
        // An exact power of a thousand opens its own unit: dividing by a thousand over and over must not leave
        // it at 999.99 of the unit below.
        const std::string exact = ToolMgr::ACNum(std::pow(10.0, power));
        EXPECT_EQ(exact.substr(0, 4), "1.00") << "1e" << power << " shows " << exact;
    }
}

TEST(GetRemainderTest, CyclesFromOneToTheGroup) {
    const struct {
        int value, group, result;
    } cases[] = {{1, 3, 1}, {2, 3, 2}, {3, 3, 3}, {5, 3, 2}, {6, 3, 3}, {8, 3, 2}, {1, 5, 1}, {10, 5, 5}, {37, 5, 2}};
    for (const auto& c : cases) EXPECT_EQ(ToolMgr::GetRemainder(c.value, c.group), c.result) << c.value << " by " << c.group;
}

} // namespace
