// Mission slots: scripted missions from the shared counters, everyday missions sized by income, collection
// and refill, the saved slots across a restart, and a new world.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <set>

#include "engine/core/DevConsole.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/frame/LocalSave.h"
#include "game/frame/RefLanguage.h"
#include "game/progression/missions/MissionMgr.h"
#include "tests/game/economy/MessageLog.h"
#include "tests/game/progression/ProgressionWorld.h"

namespace {

// Drives the mission manager with the messages the game sends and checks its three slots against
// the counters kept in LocalSave. SetUp seeds the random generator and then calls Init, so a test
// begins with the scripted missions and repeatable draws. Progress comes in through
// MissionValueAdd, and CompleteMission then pays the reward and refills the same slot, first from
// the scripted rows and otherwise with an everyday mission. No two filled slots may hold the same
// type, so what a refill can give depends on the other slots. The restart tests call Init again on
// the same store.
class MissionMgrTest : public ProgressionWorld {
  protected:
    void SetUp() override {
        ProgressionWorld::SetUp();
        // Seeding comes before Init and before any refill, so the everyday missions drawn later
        // are the same on each run.
        engine::GetRandom().Seed(7);
        missions.Init();
    }

    static void Report(MissionType type, double value, int factory) {
        // The receiver reads the arguments by position and by exact type, since std::any does not
        // convert. The parameters turn a literal such as 4 into the double the message needs; a
        // type without a factory passes 0.
        Send::SendMsg(SendType::MissionValueAdd, {std::any(type), std::any(value), std::any(factory)});
    }
    // Looks the slot up on each call, so an expectation after CompleteMission reads whatever the
    // slot holds by then. The pointer is not checked: pass 0 to 2.
    MissionInfo& Slot(int slot) { return *missions.GetMissionInfo(slot); }
    /// The game quits and starts again on the same store.
    void RelaunchMissions() {
        Relaunch(0);
        // Init has to follow the relaunch, because it is what reads the saved slots back.
        missions.Init();
    }
    void ExpectDistinctTypes() {
        std::set<MissionType> seen;
        for (const auto& info : missions.CurMissionList()) {
            // Several slots may be empty at the same time, so Null does not count as a repeated
            // type.
            if (info->MissionType == MissionType::Null) continue;
            EXPECT_TRUE(seen.insert(info->MissionType).second) << EnumName(info->MissionType) << " twice";
        }
    }

    MissionMgr& missions = MissionMgr::Instance();
};

TEST_F(MissionMgrTest, FreshGameGivesTheFirstScriptedMissions) {
    ASSERT_EQ(missions.CurMissionList().size(), 3u);
    const int ids[] = {1, 2, 3};
    const MissionType types[] = {MissionType::ReachFloor, MissionType::ReachFloorAny, MissionType::UnlockFactory};
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(Slot(slot).DataID, ids[slot]);
        EXPECT_EQ(Slot(slot).MissionType, types[slot]);
        EXPECT_EQ(missions.GetMissionData(ids[slot])->GetState(), MissionState::Doing);
        EXPECT_FALSE(Slot(slot).CanComplete());
    }
    EXPECT_EQ(Slot(0).TargetValue(), 2);
    // Parameter {0} is the factory and {1} the canal, the reverse of their order in the sentence:
    // "1" and "2" give "Build canal 2 in factory 1".
    EXPECT_EQ(Slot(0).GetText(), RefLanguage::GetValueParam("Build canal {1} in factory {0}", {"1", "2"}));
    EXPECT_EQ(missions.CompleteCount(), 0);
}

TEST_F(MissionMgrTest, BuiltFloorsCompleteScriptedMissionsAndCollectingPaysAndRefills) {
    MessageLog log({SendType::MissionTip, SendType::MissionValueChange, SendType::MissionComplete});
    // Enough gold that neither unlock can fail for its price.
    currency.SetGold(1e12);
    ASSERT_TRUE(Floor(1, 1).TryUnlock(false, false));
    ASSERT_TRUE(Floor(1, 2).TryUnlock(true, false)) << "built without waiting";
    // Two floors in one factory raise both floor counters to 2, but the factory counter only to 1.
    // Slot 0 needs 2 and is done; slot 1 needs 3 and slot 2 needs 2, so both are still open.
    EXPECT_EQ(LocalSave::GetDouble("ReachFloor_1"), 2);
    EXPECT_EQ(LocalSave::GetDouble("ReachFloorAny"), 2);
    EXPECT_EQ(LocalSave::GetDouble("UnlockFactory"), 1);
    EXPECT_TRUE(Slot(0).CanComplete());
    EXPECT_FALSE(Slot(1).CanComplete()); // canal No.3 not built yet
    EXPECT_EQ(missions.CompleteCount(), 1);
    EXPECT_EQ(log.Of(SendType::MissionTip).size(), 1u);
    EXPECT_FALSE(log.Of(SendType::MissionValueChange).empty());

    // Rewards are checked as a difference, so the diamonds the fixture starts with do not matter.
    const double diamonds = currency.Diamond();
    ASSERT_TRUE(Slot(0).CompleteMission());
    EXPECT_EQ(currency.Diamond(), diamonds + 5);
    EXPECT_EQ(missions.GetMissionData(1)->GetState(), MissionState::Complete);
    ASSERT_EQ(log.Of(SendType::MissionComplete).size(), 1u);
    // The message names the slot, 0, and not the mission's row, which was 1.
    EXPECT_EQ(MsgArg<int>(log.Of(SendType::MissionComplete)[0], 0), 0);
    // The next scripted mission (floor 5 of factory 1) takes the freed type, at the counter's 2 of 5.
    EXPECT_EQ(Slot(0).DataID, 4);
    EXPECT_EQ(Slot(0).CurValue(), 2);
    EXPECT_EQ(missions.CompleteCount(), 0);
    // Collecting sends a tip as well, although the new mission stands at 2 of 5 and nothing is
    // ready.
    EXPECT_EQ(log.Of(SendType::MissionTip).size(), 2u);
}

TEST_F(MissionMgrTest, CountersKeepTheirHighestValue) {
    // ReachFloor keeps one counter per factory, with the factory's number at the end of its key,
    // while ReachFloorAny has a single key. Slot 0 asks about factory 1, so it shows 4 and not the
    // 5 reported for factory 2.
    Report(MissionType::ReachFloor, 4, 1);
    Report(MissionType::ReachFloor, 3, 1); // lower: ignored
    Report(MissionType::ReachFloor, 5, 2); // another factory's counter
    Report(MissionType::ReachFloorAny, 9, 0);
    Report(MissionType::ReachFloorAny, 1, 0);
    EXPECT_EQ(LocalSave::GetDouble("ReachFloor_1"), 4);
    EXPECT_EQ(LocalSave::GetDouble("ReachFloor_2"), 5);
    EXPECT_EQ(LocalSave::GetDouble("ReachFloorAny"), 9);
    EXPECT_EQ(Slot(0).CurValue(), 4);
    EXPECT_EQ(Slot(1).CurValue(), 9);
    // UnlockFactory counts reports, whatever their value.
    Report(MissionType::UnlockFactory, 7, 7);
    // Two reports bring the counter to 2, which is the target of slot 2. Other tests use the same
    // pair of reports to finish that slot.
    Report(MissionType::UnlockFactory, 7, 7);
    EXPECT_EQ(LocalSave::GetDouble("UnlockFactory"), 2);
    EXPECT_TRUE(Slot(2).CanComplete());
}

TEST_F(MissionMgrTest, ScriptedMissionGivenAfterItsFloorWasBuiltIsCompleteAtOnce) {
    // One report of 5 passes the target 2 of row 1 and also meets the target 5 of row 4. The
    // refilled mission reads the shared counter instead of starting from zero, so it can be
    // collected without another report.
    Report(MissionType::ReachFloor, 5, 1);
    ASSERT_TRUE(Slot(0).CompleteMission());
    EXPECT_EQ(Slot(0).DataID, 4); // floor 5 of factory 1
    EXPECT_TRUE(Slot(0).CanComplete());
    EXPECT_EQ(missions.CompleteCount(), 1);
}

TEST_F(MissionMgrTest, WithoutIncomeOnlyOnePlayTimeMissionAndThenAnEmptySlot) {
    // Nothing is built in this test, and the missing income is what rules out the types that are
    // sized by it.
    ASSERT_EQ(mgr.FactorysPerSecondIncome, 0.0);
    Report(MissionType::UnlockFactory, 1, 1);
    Report(MissionType::UnlockFactory, 2, 2);
    ASSERT_TRUE(Slot(2).CompleteMission());
    // Row 4 is ReachFloor, held by slot 0: an everyday mission instead, and with no income only PlayTime.
    EXPECT_EQ(Slot(2).DataID, 0);
    ASSERT_EQ(Slot(2).MissionType, MissionType::PlayTime);
    // The target is drawn from 5 to 8 and pays two diamonds less, so 3 to 6.
    EXPECT_GE(Slot(2).TargetValue(), 5);
    EXPECT_LE(Slot(2).TargetValue(), 8);
    EXPECT_EQ(Slot(2).Reward, Slot(2).TargetValue() - 2);
    EXPECT_EQ(Slot(2).CurValue(), 0);

    // Slot 1 is finished while slot 2 holds PlayTime, so no type is left for its refill and it
    // becomes Null. An empty slot has the target 0, which a value of 0 would reach, so CanComplete
    // has to refuse it separately.
    Report(MissionType::ReachFloorAny, 3, 0);
    ASSERT_TRUE(Slot(1).CompleteMission());
    EXPECT_EQ(Slot(1).MissionType, MissionType::Null);
    EXPECT_EQ(Slot(1).TargetValue(), 0);
    EXPECT_FALSE(Slot(1).CanComplete());
    ExpectDistinctTypes();

    // Collecting the PlayTime mission frees its type; the empty slot gets another chance.
    for (int m = 0; m < 8; ++m) Report(MissionType::PlayTime, 1, 0);
    // Eight reports cover the largest target that can be drawn, whichever one the seed gave.
    ASSERT_TRUE(Slot(2).CompleteMission());
    // Either slot may take the freed type, so the sum of the two comparisons must be exactly 1:
    // not lost, and not given twice.
    EXPECT_EQ((Slot(1).MissionType == MissionType::PlayTime) + (Slot(2).MissionType == MissionType::PlayTime), 1);
    ExpectDistinctTypes();
}

TEST_F(MissionMgrTest, EverydayEarnMissionIsSizedByIncomeAndCountsOnlyLaterCoins) {
    // One built floor gives the factory an income, without which no Earn mission could be sized.
    ASSERT_TRUE(Floor(1, 1).TryUnlock(false, false));
    const double income = mgr.FactorysPerSecondIncome;
    ASSERT_GT(income, 0.0);
    Report(MissionType::UnlockFactory, 2, 2); // the second factory report completes "Open 2 factories"
    ASSERT_TRUE(Slot(2).CanComplete());
    currency.AddCoin(1e6); // earned before the mission exists
    // Seeds are tried until the refilled slot draws an Earn mission.
    bool found = false;
    for (std::uint64_t seed = 1; seed < 200 && !found; ++seed) {
        engine::GetRandom().Seed(seed);
        // The probe is a loose MissionInfo for slot 2 that SetMissionInfo fills without collecting
        // the real slot, so a seed can be tried at no cost.
        MissionInfo probe(2);
        missions.SetMissionInfo(probe);
        if (probe.MissionType != MissionType::Earn) continue;
        found = true;
        // Seeding again with the same value makes the real refill repeat the probe's draws and
        // land on Earn too. This works only while CompleteMission takes no other random number
        // before it refills.
        engine::GetRandom().Seed(seed);
        ASSERT_TRUE(Slot(2).CompleteMission());
    }
    ASSERT_TRUE(found);
    ASSERT_EQ(Slot(2).MissionType, MissionType::Earn);
    EXPECT_EQ(Slot(2).CurValue(), 0);
    // The reward is 2 + r and the target is the income of (r + 1) times ten minutes. A reward of 4
    // means r = 2, so the target is 30 minutes, or 1800 seconds, of income.
    const int r = Slot(2).Reward - 2;
    EXPECT_EQ(Slot(2).TargetValue(), std::nearbyint(income * (r + 1) * 10 * 60));
    ExpectDistinctTypes();

    currency.AddCoin(100.4);
    // Progress starts at zero when the mission is given, so the earlier 1e6 coins are left out,
    // and 100.4 shows as 100.
    EXPECT_EQ(Slot(2).CurValue(), 100);
    currency.AddCoin(Slot(2).TargetValue());
    EXPECT_TRUE(Slot(2).CanComplete());
}

TEST_F(MissionMgrTest, SlotsAndProgressSurviveARestart) {
    Report(MissionType::UnlockFactory, 1, 1);
    Report(MissionType::UnlockFactory, 2, 2);
    ASSERT_TRUE(Slot(2).CompleteMission()); // a PlayTime mission
    Report(MissionType::PlayTime, 1, 0);
    Report(MissionType::PlayTime, 1, 0);
    Report(MissionType::ReachFloor, 2, 1);
    // Target and reward were drawn at random, so they are kept here to show that the restart reads
    // them back and does not draw again.
    const double target = Slot(2).TargetValue();
    const int reward = Slot(2).Reward;

    RelaunchMissions();
    EXPECT_EQ(Slot(0).DataID, 1);
    EXPECT_TRUE(Slot(0).CanComplete());
    EXPECT_EQ(Slot(1).DataID, 2);
    EXPECT_EQ(Slot(2).DataID, 0);
    EXPECT_EQ(Slot(2).MissionType, MissionType::PlayTime);
    EXPECT_EQ(Slot(2).TargetValue(), target);
    EXPECT_EQ(Slot(2).Reward, reward);
    EXPECT_EQ(Slot(2).CurValue(), 2);
    // Row 3 was collected before the restart. Its state has to be saved as well, or the row could
    // be given out a second time.
    EXPECT_EQ(missions.GetMissionData(3)->GetState(), MissionState::Complete);
    EXPECT_EQ(missions.CompleteCount(), 1);
}

TEST_F(MissionMgrTest, CollectedEverydayMissionIsNotReadBackAfterARestart) {
    Report(MissionType::UnlockFactory, 1, 1);
    Report(MissionType::UnlockFactory, 2, 2);
    ASSERT_TRUE(Slot(2).CompleteMission());
    ASSERT_EQ(Slot(2).MissionType, MissionType::PlayTime);
    // These eight reports belong to the mission collected below; none of them may count for the
    // PlayTime mission that follows it.
    for (int m = 0; m < 8; ++m) Report(MissionType::PlayTime, 1, 0);
    Report(MissionType::ReachFloorAny, 3, 0);
    ASSERT_TRUE(Slot(1).CompleteMission()); // stays empty: PlayTime is taken and there is no income
    ASSERT_TRUE(Slot(2).CompleteMission()); // a fresh PlayTime mission; slot 1 stays empty
    ASSERT_EQ(Slot(2).MissionType, MissionType::PlayTime);
    ASSERT_EQ(Slot(1).MissionType, MissionType::Null);

    RelaunchMissions();
    // The empty slot is chosen for once every slot is read: PlayTime is still held by slot 2.
    EXPECT_EQ(Slot(1).MissionType, MissionType::Null);
    ExpectDistinctTypes();
    // Had the collected mission's progress stayed in the store, the new one would come back at 8
    // and be complete at once.
    EXPECT_EQ(Slot(2).CurValue(), 0);
    EXPECT_FALSE(Slot(2).CanComplete());
    EXPECT_EQ(missions.CompleteCount(), 0);
}

TEST_F(MissionMgrTest, RefusalsAndBadInput) {
    const double diamonds = currency.Diamond();
    // At 0 of 2 the collect is refused as a whole: no diamonds are paid and the slot keeps its
    // mission.
    EXPECT_FALSE(Slot(0).CompleteMission());
    EXPECT_EQ(currency.Diamond(), diamonds);
    EXPECT_EQ(Slot(0).DataID, 1);

    auto& console = engine::DevConsole::Get();
    // In turn: no slot given, not a number, past the last slot, and a valid slot whose mission is
    // unfinished.
    for (const char* line : {"do mission.claim", "do mission.claim x", "do mission.claim 3", "do mission.claim 0"})
        EXPECT_FALSE(console.Execute(line)["ok"].get<bool>()) << line;
    Report(MissionType::ReachFloor, 2, 1);
    const auto answer = console.Execute("do mission.claim 0");
    ASSERT_TRUE(answer["ok"].get<bool>()) << answer.dump();
    EXPECT_EQ(answer["reward"], 5);
    EXPECT_EQ(currency.Diamond(), diamonds + 5);
    EXPECT_EQ(console.Execute("state missions")["state"]["missions"]["slots"][0]["dataId"], 4);

    engine::MemoryLogSink sink;
    // Earn expects a double and a factory; this sends an int and leaves the factory out. The
    // handler must log the message by name and carry on. The sink has to exist before the send to
    // catch that line.
    Send::SendMsg(SendType::MissionValueAdd, {std::any(MissionType::Earn), std::any(5)}); // malformed
    EXPECT_TRUE(sink.Contains("MissionValueAdd"));

    // A slot naming a mission the table no longer has is refilled.
    LocalSave::SetInt("MissionDataID_1", 999);
    // The saved row id is changed behind the manager's back, so it takes a relaunch before Init
    // meets the unknown 999.
    RelaunchMissions();
    EXPECT_NE(Slot(1).DataID, 999);
    EXPECT_NE(Slot(1).MissionType, MissionType::Null);
}

TEST_F(MissionMgrTest, NewWorldStartsTheMissionsOver) {
    Report(MissionType::ReachFloor, 5, 1);
    // Factory 3 has no mission in the slots, yet its counter must be cleared along with the
    // others.
    Report(MissionType::ReachFloor, 4, 3);
    Report(MissionType::UnlockFactory, 1, 1);
    ASSERT_TRUE(Slot(0).CompleteMission());
    missions.Reset();
    // The default "?" tells a missing key from a written zero. ReachFloorAny_8 was not reported in
    // this test and still reads "0", so Reset writes the zeros out and does not merely delete
    // keys.
    for (const char* key : {"UnlockFactory", "ReachFloor", "ReachFloorAny", "ReachFloor_1", "ReachFloor_3",
                            "ReachFloorAny_8"})
        EXPECT_EQ(LocalSave::GetString(key, "?"), "0") << key;
    EXPECT_EQ(Slot(0).DataID, 1);
    EXPECT_EQ(Slot(0).CurValue(), 0);
    EXPECT_EQ(Slot(1).DataID, 2);
    EXPECT_EQ(Slot(2).DataID, 3);
    // Row 4 was handed out by the collect above, so it must go back to Idle to be given again in
    // its turn.
    EXPECT_EQ(missions.GetMissionData(4)->GetState(), MissionState::Idle);
    EXPECT_EQ(missions.CompleteCount(), 0);
}

} // namespace
