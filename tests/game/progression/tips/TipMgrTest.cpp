// The tip groups: when gifts, treasures and hints are published, how many may stand on screen, what a gift
// pays, and how opened hints are kept out of the column across launches.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "game/frame/LocalSave.h"
#include "game/frame/RefTipGift.h"
#include "game/frame/RefTipGuide.h"
#include "game/frame/Send.h"
#include "game/progression/tips/TipGiftInfo.h"
#include "game/progression/tips/TipGuideInfo.h"
#include "game/progression/tips/TipMgr.h"
#include "game/progression/upgrades/UpgradeMgr.h"
#include "tests/game/economy/EconomyWorld.h"

namespace {

class TipMgrTest : public EconomyWorld {
  protected:
    void SetUp() override {
        EconomyWorld::SetUp();
        UpgradeMgr::Instance().Init();
        tips.Init();
        Send::RegisterMsg(SendType::ShowTip, this, &TipMgrTest::OnShowTip);
    }
    void TearDown() override { Send::UnregisterMsg(SendType::ShowTip, this, &TipMgrTest::OnShowTip); }
    void OnShowTip(const SendArgs& args) { shown.push_back(MsgArg<TipInfo*>(args, 0)); }

    /// Steps only the tips, `seconds` in steps of `dt`.
    void Tick(double seconds, float dt = 0.5f) {
        for (double t = 0; t < seconds - 1e-6; t += dt)
            tips.Update(dt);
    }
    std::vector<TipInfo*> GiftsShown() const {
        std::vector<TipInfo*> out;
        for (TipInfo* t : shown)
            if (t->tipType == TipType::Gift) out.push_back(t);
        return out;
    }
    TipGuideInfo& Hint(int index) {
        for (const auto& info : tips.tipGuide.infoList)
            if (static_cast<TipGuideInfo*>(info.get())->Index() == index)
                return *static_cast<TipGuideInfo*>(info.get());
        ADD_FAILURE() << "no hint " << index;
        return *static_cast<TipGuideInfo*>(tips.tipGuide.infoList.front().get());
    }
    static bool IsGold(const TipInfo* t) { return static_cast<const TipGiftInfo*>(t)->IsGold(); }

    TipMgr& tips = TipMgr::Instance();
    std::vector<TipInfo*> shown;
};

TEST_F(TipMgrTest, TheFirstGiftComesAfter130SecondsAndTheTreasureEvery180) {
    Tick(129.5);
    EXPECT_TRUE(GiftsShown().empty());
    Tick(0.5);
    ASSERT_EQ(GiftsShown().size(), 1u) << "the first gift of a launch always comes";
    EXPECT_FALSE(IsGold(GiftsShown()[0]));
    EXPECT_FALSE(tips.tipGift.firstGift);
    EXPECT_EQ(tips.tipGift.giftTime, 120.0f);
    Tick(50.0);
    ASSERT_EQ(GiftsShown().size(), 2u);
    EXPECT_TRUE(IsGold(GiftsShown()[1])) << "the treasure at 180 s";

    // Two gifts on screen: both countdowns stop, and start from zero once one is handed back.
    Tick(400.0);
    EXPECT_EQ(GiftsShown().size(), 2u);
    EXPECT_EQ(tips.tipGift.curTime, 0.0f);
    GiftsShown()[0]->Recycle();
    EXPECT_EQ(tips.tipGift.curShowCount, 1);
    Tick(119.5);
    EXPECT_EQ(GiftsShown().size(), 2u);
}

TEST_F(TipMgrTest, LaterGiftsComeHalfTheTimeAndTheResearchBringsTheTreasureSooner) {
    TipGift& gift = tips.tipGift;
    EXPECT_EQ(gift.KindForRoll(1.0f), TipGiftType::Cash) << "the first of a launch, whatever the roll";
    gift.firstGift = false;
    struct Case {
        float roll;
        TipGiftType kind;
    };
    for (const Case& c : {Case{0.0f, TipGiftType::Cash}, Case{0.5f, TipGiftType::Cash},
                          Case{0.51f, TipGiftType::None}, Case{1.0f, TipGiftType::None}})
        EXPECT_EQ(gift.KindForRoll(c.roll), c.kind) << c.roll;

    // Golden charts at 1.0 of profit: 180 - 50 = 130 s, from the countdown after the next treasure.
    for (const auto& info : UpgradeMgr::Instance().All())
        if (info->refUpgrade->ProfitType == ProfitType::GoldProduct && info->FactoryID == mgr.CurFactoryID())
            info->SetLv(5);
    ASSERT_FLOAT_EQ(UpgradeMgr::Instance().GetProfit(ProfitType::GoldProduct, mgr.CurFactoryID()), 1.0f);
    EXPECT_EQ(gift.goldTime, 180.0f);
    gift.RandomGold();
    EXPECT_FLOAT_EQ(gift.goldTime, 130.0f);
}

TEST_F(TipMgrTest, AGiftPaysTenToTwentyNineSecondsOfIncomeScaledByItsKind) {
    mgr.FactorysPerSecondIncome = 100.0;
    const TipGiftInfo* cash = tips.tipGift.GetGiftTip(TipGiftType::Cash);
    const TipGiftInfo* gold = tips.tipGift.GetGiftTip(TipGiftType::GoldProduct);
    ASSERT_NE(cash, nullptr);
    ASSERT_NE(gold, nullptr);
    std::set<long> seconds;
    for (int i = 0; i < 400; ++i) {
        const double c = cash->GetRewardCount() / (100.0 * static_cast<double>(0.3f));
        const double g = gold->GetRewardCount() / 300.0;
        EXPECT_NEAR(c, std::round(c), 1e-9);
        EXPECT_NEAR(g, std::round(g), 1e-9);
        seconds.insert(std::lround(c));
        seconds.insert(std::lround(g));
    }
    EXPECT_EQ(*seconds.begin(), 10);
    EXPECT_EQ(*seconds.rbegin(), 29);
    EXPECT_EQ(cash->GetIconStr(true, 1), "chest_16");
    EXPECT_EQ(gold->GetIconStr(true, 1), "Upgrade_Treasure");
    EXPECT_EQ(tips.tipGift.GetGiftTip(TipGiftType::None), nullptr) << "no row, no gift";
}

TEST_F(TipMgrTest, HintsWaitTheirTimeAndNeedSomethingToPointAt) {
    // No farm hints in the harbour; the rest in table order.
    for (const auto& info : tips.tipGuide.infoList)
        EXPECT_NE(static_cast<TipGuideInfo*>(info.get())->refTipGuide->TipGuideType, TipGuideType::Farm);
    ASSERT_EQ(tips.tipGuide.infoList.size(), RefTipGuide::cacheMap.size());
    auto guideTick = [this](double seconds) {
        for (double t = 0; t < seconds - 1e-6; t += 0.5)
            tips.tipGuide.m_Update(0.5f);
    };
    TipGuideInfo& upgrade = Hint(1);  // 60 s
    TipGuideInfo& research = Hint(2); // 120 s
    EXPECT_FALSE(upgrade.canUse);
    guideTick(60.0);
    EXPECT_TRUE(upgrade.canUse);
    EXPECT_FALSE(research.canUse);

    // The upgrade hint points at the factory's levels, the research hint at an affordable row.
    EXPECT_EQ(upgrade.CheckCanUse(), Factory(mgr.CurFactoryID()).GetCanUpgradeCount() > 0);
    EXPECT_TRUE(Hint(6).CheckCanUse()) << "the wheel is always there";
    tips.tipGuide.curRandomTime = 0.0f; // no draw yet: this part is about the waits
    guideTick(60.0);
    ASSERT_TRUE(research.canUse);
    EXPECT_TRUE(shown.empty());
    // Every other hint out of the draw (as if opened): only the research hint can come.
    for (const auto& info : tips.tipGuide.infoList)
        if (info.get() != &research) static_cast<TipGuideInfo*>(info.get())->SetIsShow(false);
    tips.tipGuide.curRandomTime = 0.0f;
    currency.SetGold(0);
    EXPECT_FALSE(research.CheckCanUse());
    guideTick(120.0);
    EXPECT_TRUE(shown.empty()) << "nothing to research: no research hint ";

    currency.SetGold(1e12);
    tips.tipGuide.lastGuideInfo = &research;
    guideTick(120.0);
    EXPECT_TRUE(shown.empty()) << "never the hint shown last";
    tips.tipGuide.lastGuideInfo = nullptr;
    guideTick(120.0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], &research);
    EXPECT_EQ(tips.tipGuide.lastGuideInfo, &research);
    EXPECT_FALSE(research.canUse);
    EXPECT_EQ(tips.tipGuide.curShowCount, 1);
}

TEST_F(TipMgrTest, AnOpenedHintWaitsForTheOthersAndTwiceIsNeverShownAgain) {
    std::vector<TipGuideInfo*> hints;
    for (const auto& info : tips.tipGuide.infoList)
        hints.push_back(static_cast<TipGuideInfo*>(info.get()));
    ASSERT_GE(hints.size(), 3u);
    TipGuideInfo& first = *hints[0];
    first.Click();
    EXPECT_FALSE(first.IsShow());
    EXPECT_EQ(first.ShowCount(), 1);
    EXPECT_TRUE(tips.tipGuide.IsCanShow());
    first.Reset(); // a reset only happens once all were opened: undo this one by hand
    first.Click(); // second opening
    EXPECT_EQ(first.ShowCount(), 2);

    // Every other hint opened once: the last first opening gives each hint opened once a second chance.
    for (size_t i = 1; i < hints.size(); ++i)
        hints[i]->Click();
    for (size_t i = 1; i < hints.size(); ++i)
        EXPECT_TRUE(hints[i]->IsShow()) << hints[i]->Index();
    EXPECT_FALSE(first.IsShow()) << "opened twice: never again";

    // The counts and the blocked flag are saved: a new launch keeps them.
    const int firstIndex = first.Index();
    tips.Init();
    EXPECT_EQ(static_cast<TipGuideInfo*>(tips.tipGuide.infoList[0].get())->ShowCount(), 2);
    EXPECT_FALSE(static_cast<TipGuideInfo*>(tips.tipGuide.infoList[0].get())->IsShow());
    EXPECT_TRUE(static_cast<TipGuideInfo*>(tips.tipGuide.infoList[1].get())->IsShow());
    EXPECT_EQ(LocalSave::GetInt("TIP_GUIDE_KEY_" + std::to_string(firstIndex), 0), 2);
    EXPECT_FALSE(LocalSave::GetBool("SHOW_TIP_GUIDE_KEY_" + std::to_string(firstIndex), true));
}

TEST_F(TipMgrTest, AHandedBackHintWaitsItsTimeAgainAndAWorldResetEmptiesTheCounts) {
    TipGuideInfo& hint = Hint(1);
    Tick(60.0);
    ASSERT_TRUE(hint.canUse);
    hint.Use();
    EXPECT_EQ(tips.tipGuide.curShowCount, 1);
    hint.Recycle();
    EXPECT_EQ(tips.tipGuide.curShowCount, 0);
    EXPECT_FALSE(hint.canUse);
    EXPECT_EQ(hint.curTime, 60.0f);

    tips.tipGift.ChangeShowCount(1);
    tips.tipGift.curGoldTime = 90.0f;
    tips.tipGuide.ChangeShowCount(2);
    tips.Reset();
    EXPECT_EQ(tips.tipGift.curShowCount, 0);
    EXPECT_EQ(tips.tipGift.curGoldTime, 0.0f);
    EXPECT_EQ(tips.tipGuide.curShowCount, 0);
}

} // namespace
