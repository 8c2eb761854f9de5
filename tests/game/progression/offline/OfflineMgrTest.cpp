// The time away: measured once between a pause and a resume, capped, credited to the banks with the boosts
// that ran, offered in the welcome-back window, and never paid from a damaged or missing stamp.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "game/frame/LocalSave.h"
#include "game/progression/ceo/CEOMgr.h"
#include "game/progression/offline/OfflineWindow.h"
#include "tests/game/economy/MessageLog.h"
#include "tests/game/progression/ProgressionWorld.h"

namespace {

// Moves a test clock between a pause and a resume and checks what the absence pays. SetUp builds
// one floor, so factory 1 has an income, and resumes once to leave a stamp to measure from. Each
// Resume announces the seconds counted in OfflineTimeGain; those seconds then credit a share to
// the factory banks, and a long enough absence also opens a window that offers the income in gold.
// The stamp is kept in LocalSave, so the tests for missing and damaged stamps change the store and
// start the progression again.
class OfflineMgrTest : public ProgressionWorld {
  protected:
    void SetUp() override {
        ProgressionWorld::SetUp();
        ASSERT_TRUE(Floor(1, 1).TryUnlock(false, false));
        perSecond = Factory(1).FloorsPerSecondIncome;
        ASSERT_GT(perSecond, 0.0);
        // The stamp of the launch that began play.
        Resume();
    }

    // Lists the counted seconds in the order of the resumes, so one comparison checks both how
    // many messages came and what they said.
    std::vector<std::int64_t> Gains(const MessageLog& log) const {
        std::vector<std::int64_t> out;
        for (const auto& args : log.Of(SendType::OfflineTimeGain))
            out.push_back(MsgArg<std::int64_t>(args, 0));
        return out;
    }
    static bool WindowOpen() {
        const OfflineWindow* w = OfflineWindow::Instance();
        // The instance can outlive its closing, so hasOpen has to be asked too.
        return w != nullptr && w->hasOpen;
    }

    double perSecond = 0.0;
};

TEST_F(OfflineMgrTest, BoostedIncomeOfAnAbsence) {
    // Each step pays the sum of the multiples still running; the rest of the absence pays the plain income.
    struct Case {
        const char* what;
        std::vector<std::pair<BoostType, std::int64_t>> leftAtSave;
        std::int64_t away;
        // In the x2 and x4 case the steps are 100 s at 2 + 4 and then 200 s at 4, which makes 600
        // + 800 = 1400. With three boosts, 50 s pay 4 + 2 + 10 = 16, the next 100 s pay 2 + 10 =
        // 12, and the last 150 of the 300 s pay 10.
        double seconds; ///< of income
    } cases[] = {
        {"no boost", {}, 300, 300},
        {"x2 ran out after 100 s", {{BoostType::Boost_x2, 100}}, 300, 2 * 100 + 200},
        {"x2 outlasted the absence", {{BoostType::Boost_x2, 500}}, 300, 2 * 300},
        {"x2 for 100 s and x4 for 200 s",
         {{BoostType::Boost_x2, 100}, {BoostType::Boost_x4, 200}},
         300,
         1400},
        {"x4 for 50 s, x2 for 100 s, x10 beyond",
         {{BoostType::Boost_x4, 50}, {BoostType::Boost_x2, 100}, {BoostType::Boost_x10, 900}},
         300,
         16 * 50 + 12 * 100 + 10 * 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartProgression(); // no boost running
        for (const auto& [type, left] : c.leftAtSave)
            boosts.AddTime(type, left);
        // The save follows AddTime, because the reward is counted from the time each boost had
        // left when the game was saved.
        Send::SendMsg(SendType::SaveGame);
        EXPECT_DOUBLE_EQ(offline.CountBoostReward(2.5, c.away), 2.5 * c.seconds);
        // Clears the boosts by hand, so the time left from one case does not add to the next.
        for (const auto& timer : boosts.timerList) {
            timer->SetTotalTime(0);
            timer->SetLastTime(0);
        }
    }
}

TEST_F(OfflineMgrTest, TwoHoursAwayCountAsFiveMinutes) {
    MessageLog log({SendType::OfflineTimeGain});
    engine::MemoryLogSink lines;
    Pause();
    Away(7200);
    Resume();
    EXPECT_EQ(Gains(log), std::vector<std::int64_t>{300});
    EXPECT_TRUE(lines.Contains(engine::LogLevel::Info, "OffTime :300"));
    // 7200 s are capped to 300, and a tenth of that is 30 seconds of income, rounded to whole
    // coins. The factor stays a float here, as a double 0.1 could round to a different coin.
    EXPECT_EQ(Factory(1).Coin(), std::nearbyint(perSecond * 300 * 0.1f)) << "a tenth of the capped absence";
    EXPECT_EQ(Factory(2).Coin(), 0.0) << "nothing built, nothing earned";
    ASSERT_TRUE(WindowOpen());
    // The window offers the full income of the capped time, not the tenth that goes to the banks.
    EXPECT_DOUBLE_EQ(OfflineWindow::Instance()->reward, mgr.FactorysPerSecondIncome * 300);
    EXPECT_EQ(OfflineWindow::Instance()->txtTime->Text(),
              "Away for 2h 00min, paid for 0h 05min (at most 0h 05min)");

    Resume();
    EXPECT_EQ(Gains(log), (std::vector<std::int64_t>{300, 0})) << "each absence is measured once";
}

TEST_F(OfflineMgrTest, AFullTeamOfManagersPaysANightAwayAndTheWindowSaysSo) {
    CEOMgr::Instance().Init();
    for (const auto& info : CEOMgr::Instance().InfoList())
        info->SetLv(5);
    // The bonuses are worked out from the managers' levels, so this comes after the last SetLv and
    // before the absence.
    CEOMgr::Instance().RefreshAddition();
    MessageLog log({SendType::OfflineTimeGain});
    Pause();
    Away(10 * 3600);
    Resume();
    // The managers add 490 minutes to the basic 300 s: 29700 s, or 8h 15min. Ten hours is longer
    // than that, so the cap decides.
    EXPECT_EQ(Gains(log), std::vector<std::int64_t>{300 + 490 * 60});
    ASSERT_TRUE(WindowOpen());
    EXPECT_EQ(OfflineWindow::Instance()->txtTime->Text(),
              "Away for 10h 00min, paid for 8h 15min (at most 8h 15min)");
    // Away-profit skills raise the banks' share of the absence: 0.1 x (1 + 0.5 + 0.75 x 2 + 0.25).
    EXPECT_FLOAT_EQ(offline.GetOffTimeRewardMul(), 0.325f);
}

TEST_F(OfflineMgrTest, AShortAbsenceCreditsTheBanksWithoutTheWindow) {
    Pause();
    // One second short of the 300 at which the window opens; the banks have no such limit.
    Away(299);
    Resume();
    EXPECT_EQ(Factory(1).Coin(), std::nearbyint(perSecond * 299 * 0.1f));
    EXPECT_FALSE(WindowOpen());
}

TEST_F(OfflineMgrTest, TheWindowPaysOnceWhicheverWayItCloses) {
    Pause();
    Away(3600);
    Resume();
    ASSERT_TRUE(WindowOpen());
    OfflineWindow& window = *OfflineWindow::Instance();
    const double reward = window.reward;

    // The diamond button costs 50: with 49 nothing is taken and the window stays, while 60 leaves
    // 10 and pays three times the reward.
    currency.SetDiamond(49);
    window.OnDiamondClick();
    EXPECT_TRUE(WindowOpen()) << "too few diamonds: only the tip";
    EXPECT_EQ(currency.Gold(), 0.0);
    EXPECT_EQ(currency.Diamond(), 49.0);

    currency.SetDiamond(60);
    window.OnDiamondClick();
    EXPECT_FALSE(WindowOpen());
    EXPECT_EQ(currency.Diamond(), 10.0);
    EXPECT_EQ(currency.Gold(), std::nearbyint(reward * 3));

    // Closed by a change of screen instead of its button: the plain amount.
    Pause();
    Away(3600);
    Resume();
    ASSERT_TRUE(WindowOpen());
    const double before = currency.Gold();
    // This closes the window without any button, so the payment must hang on the closing itself.
    WindowMgr::Instance().CloseGroupWindow(0);
    EXPECT_FALSE(WindowOpen());
    EXPECT_EQ(currency.Gold(), before + std::nearbyint(window.reward));
    // The window is already closed here; a second close must find the reward paid and add nothing.
    window.OnCloseClick();
    EXPECT_EQ(currency.Gold(), before + std::nearbyint(window.reward)) << "paid already";
}

TEST_F(OfflineMgrTest, ASecondAbsenceWhileTheOfferIsUpAddsToIt) {
    // The window is not closed between the two rounds, so the second 300 s join the first and one
    // close pays for 600.
    for (int i = 0; i < 2; ++i) {
        Pause();
        Away(3600);
        Resume();
    }
    ASSERT_TRUE(WindowOpen());
    OfflineWindow& window = *OfflineWindow::Instance();
    EXPECT_DOUBLE_EQ(window.reward, 2 * 300 * mgr.FactorysPerSecondIncome);
    window.OnCloseClick();
    EXPECT_EQ(currency.Gold(), std::nearbyint(2 * 300 * mgr.FactorysPerSecondIncome));
}

TEST_F(OfflineMgrTest, NoStampAndABackwardClockPayNothing) {
    MessageLog log({SendType::OfflineTimeGain});
    // With the store wiped the stamp reads 0. Measured from 0, the first resume would be an
    // enormous absence, so 0 has to mean that there is nothing to measure.
    LocalSave::DeleteAll();
    StartProgression();
    EXPECT_EQ(offline.OfflineDate(), 0);
    Away(7200);
    Resume();
    Pause();
    // The clock now stands before the pause, and the negative difference must count as 0.
    Away(-3600);
    Resume();
    EXPECT_EQ(Gains(log), (std::vector<std::int64_t>{0, 0}))
        << "time before a moment already seen is no absence";
    EXPECT_EQ(Factory(1).Coin(), 0.0);
    EXPECT_FALSE(WindowOpen());
}

TEST_F(OfflineMgrTest, ADamagedStampIsReportedAndCountsNoAbsence) {
    const std::int64_t realStamp = Now() - 7200;
    // Among these are a word, a fraction, a number with a space after it, one of twenty digits
    // that no 64-bit integer can hold, and a negative time. The whole text has to be a valid
    // stamp, not just its beginning.
    for (const std::string bad : {"yesterday", "12.5", "1766484000 ", "99999999999999999999", "", "-7200"}) {
        SCOPED_TRACE(bad);
        MessageLog log({SendType::OfflineTimeGain});
        LocalSave::SetString("OfflineDate", bad);
        // The stamp is read in StartProgression, so the sink has to be listening before that call.
        engine::MemoryLogSink lines;
        StartProgression();
        EXPECT_TRUE(lines.Contains(engine::LogLevel::Error, "OfflineDate Error:"));
        Resume();
        EXPECT_EQ(Gains(log), std::vector<std::int64_t>{0});
        EXPECT_EQ(LocalSave::GetString("OfflineDate", ""), std::to_string(Now()))
            << "a sound stamp replaces it";
    }
    // The remainder keeps the value below one million, so it fits an int. What matters is that the
    // entry is stored as a number and not as text.
    LocalSave::SetInt("OfflineDate", static_cast<int>(realStamp % 1000000));
    engine::MemoryLogSink lines;
    StartProgression();
    EXPECT_TRUE(lines.Contains(engine::LogLevel::Error, "OfflineDate Error:"))
        << "a stamp stored as a number";
    EXPECT_EQ(offline.CountOffTime(), 0);
    EXPECT_EQ(Factory(1).Coin(), 0.0);
    EXPECT_FALSE(WindowOpen());
}

} // namespace

TEST_F(OfflineMgrTest, AClockSetBackAndForwardAgainPaysOnlyTheRealAbsence) {
    // pause; clock +2 h; resume; collect; pause; clock -2 h; resume — over and over: only the first absence
    // was real, so only it pays.
    MessageLog log({SendType::OfflineTimeGain});
    for (int cycle = 0; cycle < 3; ++cycle) {
        Pause();
        Away(7200);
        Resume();
        // Empties the bank in each round, so a repeated payment would add to the gold compared at
        // the end.
        Factory(1).CollectCoin();
        Pause();
        Away(-7200);
        Resume();
    }
    // The first round moves the latest time seen to two hours past the start. The later rounds
    // only come back to that same moment, so no new time has passed and they count 0.
    EXPECT_EQ(Gains(log), (std::vector<std::int64_t>{300, 0, 0, 0, 0, 0}));
    const double paid = currency.Gold();

    // A real absence after the clock was put right again pays in full.
    Pause();
    // The clock is back at the start, so 7800 s bring it 600 s past the latest time seen, and the
    // cap makes that 300.
    Away(7200 + 600);
    Resume();
    EXPECT_EQ(Gains(log).back(), 300);
    EXPECT_GT(Factory(1).Coin(), 0.0);
    // The new share is still in the factory's bank, so the gold does not move until it is
    // collected.
    EXPECT_EQ(currency.Gold(), paid);
}
