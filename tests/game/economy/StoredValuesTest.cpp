// Values read back from a damaged or edited save are kept within their meaning: finite, never negative,
// within their range, each with one error line naming the key; nothing overflows later because of them.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "game/frame/LocalSave.h"
#include "tests/game/progression/ProgressionWorld.h"

namespace {

// Writes a damaged value into the save, starts the game again and checks what the managers made of
// it. Each case pairs a store step, run before the restart, with a check that runs after it. The
// shared loop wipes the save between cases and also demands an error line containing the case's
// key, even where the value itself survives, as with the gold of 600.
class StoredValuesTest : public ProgressionWorld {};

// Looks the factory up at each call, so a check reads what the manager holds after the restart.
FactoryInfo& Factory1() { return *FactoryMgr::Instance().GetFacotryInfoFromID(1); }

TEST_F(StoredValuesTest, HostileStoredValuesAreKeptWithinTheirMeaningAndNamed) {
    struct Case {
        const char* key;
        std::function<void()> store;
        std::function<void()> check;
    } const cases[] = {
        {"Gold", [] { LocalSave::SetString("Gold", "nan"); }, [] { EXPECT_EQ(CurrencyMgr::Instance().Gold(), 0.0); }},
        {"Gold", [] { LocalSave::SetString("Gold", "inf"); }, [] { EXPECT_EQ(CurrencyMgr::Instance().Gold(), 0.0); }},
        {"Gold", [] { LocalSave::SetString("Gold", "-1e308"); }, [] { EXPECT_EQ(CurrencyMgr::Instance().Gold(), 0.0); }},
        {"Gold", [] { LocalSave::SetInt("Gold", 600); },
         [] { EXPECT_EQ(CurrencyMgr::Instance().Gold(), 600.0) << "a number of the wrong kind is still that number"; }},
        {"Diamond", [] { LocalSave::SetString("Diamond", "-5"); },
         [] { EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 0.0); }},
        {"Factory_FACTORY_COIN_KEY1", [] { LocalSave::SetString("Factory_FACTORY_COIN_KEY1", "-Infinity"); },
         [] { EXPECT_EQ(Factory1().Coin(), 0.0); }},
        {"FLOOR_PRESTIGE_LEVEL_1_1",
         [] {
             LocalSave::SetInt("FLOOR_LEVEL_1_1", 3);
             LocalSave::SetInt("FLOOR_PRESTIGE_LEVEL_1_1", 1'000'000);
         },
         [] {
             EXPECT_LE(Factory1().GetFloorInfoFromID(1)->PrestigeLv(), 1);
             EXPECT_TRUE(std::isfinite(Factory1().FloorsPerSecondIncome)) << "income stays finite";
         }},
        {"FLOOR_LEVEL_1_1", [] { LocalSave::SetInt("FLOOR_LEVEL_1_1", 99); },
         [] { EXPECT_EQ(Factory1().GetFloorInfoFromID(1)->Level(), 25); }},
        {"BoostBackpack_1", [] { LocalSave::SetInt("BoostBackpack_1", INT_MAX); },
         [] {
             // Adding to a count of INT_MAX would overflow, so the stored value has to be capped
             // on reading, and the addition must stop at the same cap.
             BoostMgr::Instance().AddBoost(1, false, true);
             EXPECT_EQ(BoostMgr::Instance().infoList[0]->BoostBackpack(), BoostInfo::kMaxBackpack) << "no overflow";
         }},
        {"BoostTotalTime_Boost_x2", [] { LocalSave::SetString("BoostTotalTime_Boost_x2", "9223372036854775000"); },
         [] {
             // The stored number is only 807 below the largest signed 64-bit value, so adding a
             // present-day clock time in seconds to it would overflow.
             BoostTimer& x2 = *BoostMgr::Instance().GetTimer(BoostType::Boost_x2);
             x2.CountTime();
             EXPECT_GT(x2.OffestTime, 0);
             EXPECT_LE(x2.TotalTime(), 253'402'300'799) << "within the calendar: no countdown overflows";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Without this, keys from an earlier case, such as the floor level stored beside the
        // prestige level, would leak into the next one.
        LocalSave::DeleteAll();
        c.store();
        // Created after the store step and before the restart, so it catches the lines written
        // while the values are read back.
        engine::MemoryLogSink log;
        Restart();
        StartProgression();
        c.check();
        int lines = 0;
        for (const auto& line : log.Lines())
            if (line.level == engine::LogLevel::Error && line.text.find(c.key) != std::string::npos) ++lines;
        EXPECT_GE(lines, 1) << "the key is named";
    }
}

} // namespace
