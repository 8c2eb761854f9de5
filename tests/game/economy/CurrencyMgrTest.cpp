// Coin and diamond balances: rounding, what is stored, what is announced, what the missions hear.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/core/Log.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/prefs/PrefStore.h"
#include "game/economy/CurrencyMgr.h"
#include "game/frame/LocalSave.h"
#include "game/frame/RefDataTypes.h"
#include "tests/game/economy/MessageLog.h"

namespace {

// Drives the one CurrencyMgr that the whole process shares and checks what its setters keep in
// memory, write through LocalSave and announce as messages. The fixture is made anew for each
// test, so the store starts empty, but the manager's balances carry over; a case therefore sets a
// balance before it reads it. Message and log recorders have to exist before the call they watch.
class CurrencyMgrTest : public ::testing::Test {
protected:
    void SetUp() override { engine::SetPrefStore(store); }

    std::shared_ptr<engine::MemoryPrefStore> store = std::make_shared<engine::MemoryPrefStore>();
    CurrencyMgr& currency = CurrencyMgr::Instance();
};

TEST_F(CurrencyMgrTest, GoldKeepsHalvesOnTheEvenSideButStoresTheValueItWasGiven) {
    struct Case {
        double value;
        double kept;
        const char* stored; // the "0" format rounds halves away from zero
    };
    // The row for -2.5 shows that the clamp to zero reaches the store as well. 1e20 is beyond the
    // 64-bit integers and still has to be written with all its digits.
    const Case cases[] = {
        {10.5, 10, "11"}, {11.5, 12, "12"}, {-2.5, 0, "0"}, {2.4, 2, "2"}, {7.0, 7, "7"}, {1e20, 1e20, "100000000000000000000"},
    };
    for (const auto& c : cases) {
        currency.SetGold(c.value);
        EXPECT_EQ(currency.Gold(), c.kept) << c.value;
        EXPECT_EQ(LocalSave::GetString(CurrencyMgr::GOLD, ""), c.stored) << c.value;
    }
}

TEST_F(CurrencyMgrTest, BalancesStayFiniteAndNeverNegative) {
    engine::MemoryLogSink errors;
    currency.SetGold(50);
    currency.SetDiamond(7);
    // Comparisons such as NaN < 0 are false, so a plain clamp at zero would not stop it; the
    // setter has to test for it separately.
    currency.SetGold(std::nan(""));
    currency.SetDiamond(std::nan(""));
    EXPECT_EQ(currency.Gold(), 50) << "no number leaves the balance";
    EXPECT_EQ(currency.Diamond(), 7);
    EXPECT_TRUE(errors.Contains(engine::LogLevel::Error, "SetGold: not a number"));

    const double most = std::numeric_limits<double>::max();
    // 50 plus the largest double is still the largest double. The second sum is infinite and has
    // to be held at that same value.
    currency.AddCoin(most);
    currency.AddCoin(most); // the sum overflows
    EXPECT_EQ(currency.Gold(), most);
    currency.SetDiamond(-std::numeric_limits<double>::infinity());
    EXPECT_EQ(currency.Diamond(), 0);
    EXPECT_TRUE(std::isfinite(LocalSave::GetDouble(CurrencyMgr::GOLD)));
}

TEST_F(CurrencyMgrTest, GoldChangeCarriesTheUnroundedChangeAndTheNewBalance) {
    currency.SetGold(4);
    MessageLog log({SendType::GoldChange});
    currency.SetGold(10.5);
    const auto sent = log.Of(SendType::GoldChange);
    ASSERT_EQ(sent.size(), 1u);
    // 10.5 - 4 = 6.5 is sent, although the balance itself moved only from 4 to 10.
    EXPECT_EQ(MsgArg<double>(sent[0], 0), 6.5);
    EXPECT_EQ(MsgArg<double>(sent[0], 1), 10.0);
}

TEST_F(CurrencyMgrTest, DiamondsStoreTheRoundedBalanceAndAnnounceWithoutArguments) {
    MessageLog log({SendType::DiamondChange});
    currency.SetDiamond(2.5);
    EXPECT_EQ(currency.Diamond(), 2);
    // Gold set to 2.5 would be stored as "3". Diamonds are rounded before they are written, so
    // text and balance agree.
    EXPECT_EQ(LocalSave::GetString(CurrencyMgr::DIAMOND_KEY, ""), "2");
    currency.AddDiamond(1.5);
    EXPECT_EQ(currency.Diamond(), 4); // 3.5 goes to the even 4
    currency.MinusDiamond(5);
    EXPECT_EQ(currency.Diamond(), 0) << "a balance never goes below zero";
    const auto sent = log.Of(SendType::DiamondChange);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_TRUE(sent[0].empty());
}

TEST_F(CurrencyMgrTest, EarningAndSpendingReachTheMissions) {
    currency.SetGold(20);
    MessageLog log({SendType::MissionValueAdd});

    currency.AddCoin(100);
    currency.MinusCoin(-5); // a negative price gives coins and still counts as spent
    // The balance is 20 + 100 + 5 = 125 here, yet the missions hear the full price of 150.
    currency.MinusCoin(150); // more than the balance: it stops at zero
    EXPECT_EQ(currency.Gold(), 0);

    const auto sent = log.Of(SendType::MissionValueAdd);
    ASSERT_EQ(sent.size(), 3u);
    const struct {
        MissionType type;
        double value;
    } expected[] = {{MissionType::Earn, 100}, {MissionType::Spend, 5}, {MissionType::Spend, 150}};
    for (size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(MsgArg<MissionType>(sent[i], 0), expected[i].type) << i;
        EXPECT_EQ(MsgArg<double>(sent[i], 1), expected[i].value) << i;
        EXPECT_EQ(MsgArg<int>(sent[i], 2), 0) << i;
    }
}

TEST_F(CurrencyMgrTest, InitRestoresTheStoredTextAsItIsAndReadsBadTextAsZero) {
    LocalSave::SetString(CurrencyMgr::GOLD, "12.5");
    LocalSave::SetString(CurrencyMgr::DIAMOND_KEY, "lots");
    engine::MemoryLogSink sink;
    MessageLog log({SendType::GoldChange, SendType::DiamondChange});

    currency.Init();

    EXPECT_EQ(currency.Gold(), 12.5); // restored without rounding
    EXPECT_EQ(currency.Diamond(), 0);
    EXPECT_EQ(currency.GetBalance(CurrencyType::Cash), 12.5);
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Error, "lots Error:"));
    // Init restores silently, so a listener that shows a balance gets no message to refresh it.
    EXPECT_TRUE(log.sent.empty());
}

} // namespace
