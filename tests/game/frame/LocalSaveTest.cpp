// Value encodings of the preference store, checked across a restart of the SQLite store.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <memory>
#include <random>

#include "engine/core/Log.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/prefs/PrefStore.h"
#include "engine/prefs/SqlitePrefStore.h"
#include "game/frame/LocalSave.h"
#include "game/frame/RefDataTypes.h"

namespace fs = std::filesystem;

namespace {

// Checks how LocalSave turns ints, bools, floats, strings, longs, doubles and dates into stored
// values and back. LocalSave works on one global preference store, so a test that touches
// preferences first installs its own: a SQLite file in a temporary folder where values must
// survive a reopening, a memory store elsewhere. The temporary folder uninstalls the store before
// deleting the files, because an open database file cannot be removed on every platform.
class TempFolder {
  public:
    TempFolder() {
        std::random_device rd;
        path = fs::temp_directory_path() / ("harbour_localsave_" + std::to_string(rd()));
        fs::create_directories(path);
    }
    ~TempFolder() {
        engine::SetPrefStore(nullptr);
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

// The new store is constructed before SetPrefStore runs, so on a reopening the previous store is
// still installed while the file is opened again.
void OpenStore(const fs::path& file) {
    engine::SetPrefStore(std::make_shared<engine::SqlitePrefStore>(file));
}

TEST(LocalSaveTest, EveryKindReadsBackAfterTheStoreIsReopened) {
    TempFolder dir;
    const fs::path file = dir.path / "save.db";
    OpenStore(file);
    LocalSave::SetInt("FLOOR_LEVEL_3_1", 25);
    LocalSave::SetBool("SHOW_NEXT_WORLD", true);
    LocalSave::SetFloat("volume", 0.25f);
    LocalSave::SetString("CurLanguage", "Français 日本語");
    LocalSave::SetLong("FLOOR_UNLOCK_TIME_3_1", -1234567890123LL);
    // A double cannot hold this number: neighbours are 16 apart at this size, and the nearest one
    // is 123456789012345680. That is why the text read back below ends in 680, not 678.
    LocalSave::SetDouble("Gold", 123456789012345678.0);
    LocalSave::SetDouble("Factory_FACTORY_COIN_KEY3", -2.5);
    LocalSave::SetDate("LAST_DATE_TIME", DateTime::FromCivil(2026, 12, 23, 0, 0, 0));
    LocalSave::SetInt(BoostType::Boost_x10, 4);
    // Ends the frame before the reopening, so that the second store has the values to find in the
    // file.
    engine::GetPrefStore().EndFrame();
    OpenStore(file); // the old store is closed, the file read afresh

    EXPECT_EQ(LocalSave::GetInt("FLOOR_LEVEL_3_1", 0), 25);
    EXPECT_TRUE(LocalSave::GetBool("SHOW_NEXT_WORLD", false));
    EXPECT_FLOAT_EQ(LocalSave::GetFloat("volume", 1.0f), 0.25f);
    EXPECT_EQ(LocalSave::GetString("CurLanguage", ""), "Français 日本語");
    EXPECT_EQ(LocalSave::GetLong("FLOOR_UNLOCK_TIME_3_1"), -1234567890123LL);
    EXPECT_EQ(LocalSave::GetDouble("Gold"), 123456789012345678.0);
    EXPECT_EQ(LocalSave::GetString("Gold", ""), "123456789012345680");
    EXPECT_EQ(LocalSave::GetString("Factory_FACTORY_COIN_KEY3", ""), "-3"); // whole numbers, half away from 0
    // Midnight is hour 12 AM in the stored text, and month and day carry no leading zeros.
    EXPECT_EQ(LocalSave::GetString("LAST_DATE_TIME", ""), "12/23/2026 12:00:00 AM");
    EXPECT_EQ(LocalSave::GetDate("LAST_DATE_TIME", DateTime()), DateTime::FromCivil(2026, 12, 23));
    EXPECT_EQ(LocalSave::GetInt("Boost_x10", 0), 4); // keyed by the member's name
    EXPECT_EQ(LocalSave::GetInt(BoostType::Boost_x10, 0), 4);
}

TEST(LocalSaveTest, BoolsAreTrueOnlyForOne) {
    engine::SetPrefStore(std::make_shared<engine::MemoryPrefStore>());
    LocalSave::SetBool("a", false);
    // The default of -1 tells a stored 0 apart from a missing key.
    EXPECT_EQ(LocalSave::GetInt("a", -1), 0);
    LocalSave::SetInt("b", 2);
    // The default true is ignored because the key exists; 2 is simply not 1, so the result is
    // false.
    EXPECT_FALSE(LocalSave::GetBool("b", true));
    EXPECT_TRUE(LocalSave::GetBool("absent", true));
    EXPECT_FALSE(LocalSave::GetBool("absent", false));
}

TEST(LocalSaveTest, DoublesAreWrittenAsWholeDecimalDigits) {
    struct Case {
        double value;
        const char* text;
    };
    // Halves round away from zero, so 0.5 gives 1 and -0.5 gives -1, while 0.4 drops to 0. 1e20 is
    // beyond any 64-bit integer, so the digits cannot come from a cast to one.
    const Case cases[] = {
        {0.0, "0"},
        {0.4, "0"},
        {0.5, "1"},
        {-0.5, "-1"},
        {1234567.49, "1234567"},
        {1e20, "100000000000000000000"},
        {-42.0, "-42"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LocalSave::FormatDouble(c.value), c.text) << c.value;
}

TEST(LocalSaveTest, UnparsableNumbersReadAsZero) {
    engine::SetPrefStore(std::make_shared<engine::MemoryPrefStore>());
    engine::MemoryLogSink log;
    LocalSave::SetString("Gold", "lots");
    // Starts at 7 to show that a failed parse overwrites the output with 0 rather than leaving it
    // alone.
    double gold = 7.0;
    EXPECT_FALSE(LocalSave::TryGetDouble("Gold", gold));
    EXPECT_EQ(gold, 0.0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "lots Error:"));

    log.Clear();
    // Leading digits do not count: the whole text must be a number, so the result is 0 and not 12.
    LocalSave::SetString("OfflineStart", "12ab");
    EXPECT_EQ(LocalSave::GetLong("OfflineStart"), 0);
    EXPECT_EQ(log.Lines().size(), 0u); // a long that does not parse is silent

    EXPECT_EQ(LocalSave::GetDouble("absent"), 0.0);
    EXPECT_EQ(LocalSave::GetLong("absent"), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST(LocalSaveTest, DateTextRoundTripsAndRejectsOtherForms) {
    struct Case {
        DateTime date;
        const char* text;
    };
    // The cases sit on the edges of the 12-hour clock: hour 0 is written 12 AM, 12 is 12 PM, 13 is
    // 1 PM and 23 is 11 PM. A leap day and a date before 1970 are included too.
    const Case cases[] = {
        {DateTime::FromCivil(2026, 1, 5, 0, 0, 0), "1/5/2026 12:00:00 AM"},
        {DateTime::FromCivil(2026, 1, 5, 12, 0, 0), "1/5/2026 12:00:00 PM"},
        {DateTime::FromCivil(2026, 11, 30, 23, 59, 58), "11/30/2026 11:59:58 PM"},
        {DateTime::FromCivil(2024, 2, 29, 9, 5, 7), "2/29/2024 9:05:07 AM"},
        {DateTime::FromCivil(1969, 12, 31, 13, 0, 0), "12/31/1969 1:00:00 PM"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.date.ToString(), c.text);
        auto parsed = DateTime::Parse(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(*parsed, c.date) << c.text;
    }
    // In order: empty text, year first, month 13, February 30, hour 0 on a 12-hour clock, no AM or
    // PM, and a stray character at the end.
    for (const char* bad : {"", "2026-01-05 00:00:00", "13/1/2026 1:00:00 AM", "2/30/2026 1:00:00 AM",
                            "1/5/2026 0:00:00 AM", "1/5/2026 1:00:00", "1/5/2026 1:00:00 PMX"})
        EXPECT_FALSE(DateTime::Parse(bad).has_value()) << bad;

    engine::SetPrefStore(std::make_shared<engine::MemoryPrefStore>());
    engine::MemoryLogSink log;
    LocalSave::SetString("LAST_DATE_TIME", "yesterday");
    const DateTime fallback = DateTime::FromCivil(2026, 12, 22);
    // A date that does not parse yields the caller's fallback and logs one error, whereas a long
    // in the same position is silent.
    EXPECT_EQ(LocalSave::GetDate("LAST_DATE_TIME", fallback), fallback);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

} // namespace
