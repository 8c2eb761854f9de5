// The world reset: the end of a finished run, what is reset and what stays, the game-clear button, a start on
// a save past the last factory, and a reset stopped half-way by a kill.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "engine/prefs/SqlitePrefStore.h"
#include "game/frame/EnumNames.h"
#include "game/frame/LocalSave.h"
#include "game/frame/RefFloor.h"
#include "game/harbour/BoatModulesMgr.h"
#include "game/progression/collection/IllustrationsMgr.h"
#include "game/progression/levelgroups/LVInfo.h"
#include "game/progression/levelgroups/LVMgr.h"
#include "game/progression/missions/MissionMgr.h"
#include "game/progression/upgrades/UpgradeInfo.h"
#include "game/progression/upgrades/UpgradeMgr.h"
#include "game/progression/worldreset/ResetWorldMgr.h"
#include "tests/game/economy/MessageLog.h"
#include "tests/game/progression/ProgressionWorld.h"

namespace fs = std::filesystem;

namespace {

// The systems under test are singletons that outlive a launch, so a relaunch is played out by
// clearing and initialising them again over the same store. What a test finds after LaunchAll has
// therefore come through the save.
class ResetWorldTest : public ProgressionWorld {
  protected:
    void SetUp() override {
        ProgressionWorld::SetUp();
        LaunchAll();
    }

    /// A launch on the store as it stands, in the game's start-up order, up to the moment play begins.
    void LaunchAll() {
        IllustrationsMgr::Instance().Init();
        // Clear forgets what the last launch held in memory, so that Init can only know what the
        // store says. The level groups and factories below are treated the same way.
        reset.Clear();
        reset.Init();
        currency.Init();
        MissionMgr::Instance().Init();
        UpgradeMgr::Instance().Init();
        StartProgression();
        LVMgr::Instance().Clear();
        LVMgr::Instance().Init();
        mgr.Clear();
        mgr.Init();
        BoatModulesMgr::Instance().ClearMsg();
        BoatModulesMgr::Instance().Init();
    }
    /// Every floor of the run at the top level with all its prestiges, the player on `factory`.
    void FinishRun(int factory) {
        for (const auto& [id, record] : RefFloor::cacheMap) {
            FloorInfo& floor = Floor(record->Factory, record->FloorID);
            LocalSave::SetInt(floor.GetSaveKey(FloorInfo::FLOOR_LEVEL), 25);
            // Floors come five to a factory, and the prestige count is the floor's place among
            // them: floor 38 gets 3, and floor 40 gets 5 because its remainder is 0.
            LocalSave::SetInt(floor.GetSaveKey(FloorInfo::FLOOR_PRESTIGE_LEVEL), id % 5 == 0 ? 5 : id % 5);
        }
        LocalSave::SetInt(FactoryMgr::CURRENT_FACTORY_ID_KEY, factory);
        // The floor levels were written only to the store, so the launch is what brings them into
        // the game. Balances and upgrade levels are set after it, on the managers now running.
        LaunchAll();
        currency.SetGold(1e15);
        // Something is raised in each system the reset has to clear; without it the later checks
        // for zero would pass even if the reset did nothing.
        UpgradeMgr::Instance().All().front()->SetLv(3);
        UpgradeMgr::Instance().All().back()->SetLv(2);
        LVInfo* tow = LVMgr::Instance().GetLVInfo(2, LVProfitType::TowBoad_Speed);
        // This group does not start at 0, so the level is set relative to its starting one.
        tow->SetLv(tow->refLv->InitLV + 3);
        LVMgr::Instance().GetLVInfo(3, LVProfitType::TowBoad_Num)->SetLv(2);
        BoatModulesMgr::Instance().Init();
        IllustrationsMgr::Instance().GetInfo(1)->CallUnlock();
        IllustrationsMgr::Instance().GetInfo(75)->CallUnlock();
    }
    /// What a run that has just been reset looks like in every system on main.
    void ExpectNewWorld(int level) {
        EXPECT_EQ(reset.ResetWorldLevel(), level);
        EXPECT_EQ(LocalSave::GetInt(ResetWorldMgr::RESET_WORLD_LEVEL, 0), level);
        // The running mark is in the store only while a reset is under way, so its absence means
        // the reset got to its end.
        EXPECT_FALSE(LocalSave::HasKey(ResetWorldMgr::RESET_WORLD_RUNNING));
        // A finished reset is followed by a wait for the game-clear button, and the new world
        // begins only with that.
        EXPECT_TRUE(reset.IsClearWaiting());
        EXPECT_EQ(currency.Gold(), 0.0);
        EXPECT_EQ(mgr.CurWorldID(), 1);
        // Counts the floors that still have a level, a prestige or an open state. One sum gives
        // one failure instead of one for each of the 40 floors.
        int built = 0;
        for (const auto& factory : mgr.FactoryDic()) {
            EXPECT_EQ(factory->Coin(), 0.0);
            for (const auto& floor : factory->FloorDic())
                built += floor->Level() > 0 || floor->PrestigeLv() > 0 || floor->State != FloorState::Lock;
        }
        EXPECT_EQ(built, 0) << "every floor of every factory back to its start";
        for (const auto& info : UpgradeMgr::Instance().All())
            EXPECT_EQ(info->Lv(), 0);
        for (const auto& [factory, list] : IllustrationsMgr::Instance().keyValuePairs)
            for (const auto& ship : list)
                EXPECT_FALSE(ship->isUnlock()) << "ship " << ship->refIllustration.Index;
        for (const auto& [id, pier] : BoatModulesMgr::Instance().Rolemodules)
            for (const auto& boat : pier->CurActiveBoatInfos)
                EXPECT_FALSE(boat->HasUnlock) << "factory " << id;
        // Mission ids start at 1 while slots start at 0, so the first slots have to hold missions
        // 1, 2 and so on.
        for (int slot = 0; slot < MissionMgr::maxSelectMission; ++slot)
            EXPECT_EQ(MissionMgr::Instance().GetMissionInfo(slot)->DataID, slot + 1)
                << "the first missions again";
    }

    ResetWorldMgr& reset = ResetWorldMgr::Instance();
};

TEST_F(ResetWorldTest, FinishingTheLastFactoryResetsTheRunButDiamondsAndBoostsStay) {
    FinishRun(8);
    currency.SetDiamond(77);
    boosts.AddBoost(1, true, false); // x2 for 4 h
    Send::SendMsg(SendType::OpenBoost);
    ASSERT_EQ(boosts.GetTotalMul(), 2.0f);
    // Created after the run is prepared, so it holds just the messages the reset itself sends.
    MessageLog log({SendType::ResetWorldLevelChange, SendType::ResetWorldOver, SendType::NewWorld});

    // The check does more than answer: finding the run complete, it carries out the whole reset
    // before it returns.
    ASSERT_TRUE(mgr.CheckAllComplete()) << "as after the last floor's last level-up";
    ExpectNewWorld(1);
    EXPECT_EQ(mgr.CurFactoryID(), 8) << "factory 1 comes with the game-clear button";
    EXPECT_EQ(currency.Diamond(), 77.0);
    EXPECT_EQ(boosts.GetTotalMul(), 2.0f) << "the boost runs on through the reset";
    EXPECT_TRUE(mgr.BoostOpen);
    EXPECT_EQ(log.Of(SendType::ResetWorldLevelChange).size(), 1u);
    EXPECT_EQ(log.Of(SendType::ResetWorldOver).size(), 1u);
    EXPECT_TRUE(log.Of(SendType::NewWorld).empty());

    // While the button is still waiting another request is ignored, otherwise one finished run
    // would be counted twice.
    Send::SendMsg(SendType::TryResetWorld);
    EXPECT_EQ(reset.ResetWorldLevel(), 1) << "a run already reset is not reset again before the button";

    // Returns true only while a clear is waiting. It moves the player to factory 1, removes the
    // mark from the store and sends NewWorld.
    ASSERT_TRUE(reset.GoNewWorld());
    EXPECT_EQ(mgr.CurFactoryID(), 1);
    EXPECT_FALSE(reset.IsClearWaiting());
    EXPECT_FALSE(LocalSave::HasKey(ResetWorldMgr::RESET_WORLD_CLEAR));
    EXPECT_EQ(log.Of(SendType::NewWorld).size(), 1u);
    EXPECT_FALSE(reset.GoNewWorld()) << "the button works once";

    // The second run ends the same way and counts on.
    FinishRun(8);
    mgr.CheckAllComplete();
    EXPECT_EQ(reset.ResetWorldLevel(), 2);
}

TEST_F(ResetWorldTest, AStartPastTheLastFactoryResetsAtOnceAndARelaunchBeforeTheButtonShowsItAgain) {
    // The table ends at factory 8, so 9 stands for a player who had already gone past the last
    // one.
    LocalSave::SetInt(FactoryMgr::CURRENT_FACTORY_ID_KEY, 9);
    currency.SetGold(5000);
    LaunchAll();
    // Here it is the start of play that notices the finished run, not a level-up.
    reset.StartBattle();
    ExpectNewWorld(1);

    // Quit before pressing the button: the next start goes on waiting for it and resets nothing.
    LaunchAll();
    EXPECT_TRUE(reset.IsClearWaiting());
    reset.StartBattle();
    EXPECT_EQ(reset.ResetWorldLevel(), 1);
    ASSERT_TRUE(reset.GoNewWorld());
    EXPECT_EQ(mgr.CurFactoryID(), 1);

    // After the button the next launch must find neither a clear to wait for nor a finished run,
    // so the reset count stays at 1.
    LaunchAll();
    reset.StartBattle();
    EXPECT_FALSE(reset.IsClearWaiting());
    EXPECT_EQ(reset.ResetWorldLevel(), 1) << "an unfinished run on factory 1 stays as it is";
}

TEST_F(ResetWorldTest, TheBalanceBotPlaysThroughTheResetIntoTheNextWorld) {
    FinishRun(8);
    // Floor 40 of factory 8 goes back from 25 to 24, so the bot has one level to buy and the reset
    // comes from real play. The launch below has to follow for the change to be read.
    LocalSave::SetInt("FLOOR_LEVEL_40_8", 24); // the very last level of the run is left to buy
    LaunchAll();
    currency.SetGold(1e60);
    BalanceBot::Options options;
    options.fps = 15.0;
    BalanceBot bot(options);
    const BalanceBot::Summary summary = bot.Play(120.0);
    EXPECT_TRUE(summary.runComplete);
    EXPECT_EQ(summary.worldsCompleted, 1);
    EXPECT_EQ(summary.world, 2);
    EXPECT_EQ(reset.ResetWorldLevel(), 1);
    EXPECT_FALSE(reset.IsClearWaiting()) << "the bot pressed the game-clear button";
    EXPECT_EQ(mgr.CurFactoryID(), 1);
    bool complete = false, begun = false, built = false;
    for (const auto& e : summary.firsts) {
        complete = complete || (e.kind == "complete" && e.factory == 1 && e.world == 1);
        // An entry of kind "world" carries the new world's number in its factory field, so 2 means
        // world 2 here and not factory 2.
        begun = begun || (e.kind == "world" && e.factory == 2);
        built = built || (e.kind == "floor" && e.floor == 1 && e.world == 2);
    }
    EXPECT_TRUE(complete && begun) << "the end of world 1 and the start of world 2 are on the timeline";
    EXPECT_TRUE(built) << "the first canal of the new world is built";
    EXPECT_GT(Floor(1, 1).Level(), 0);
    ASSERT_GE(bot.Samples().size(), 2u);
    const BalanceBot::Sample& last = bot.Samples().back();
    EXPECT_EQ(last.world, 2);
    EXPECT_GT(last.earnedPerSecond, 0.0) << "the new world's earnings are measured on their own";
    // The old world held 1e60 coins. If that had been taken into the new world's earnings, the
    // figure would be far above a million.
    EXPECT_LT(last.earnedPerSecond, 1e6) << "and not against the old world's fortune";
}

// The game is killed at a point of the reset, with or without the crash catcher committing the store first.
struct KillPoint {
    SendType at;
    // True commits the store just before the kill, so half-done changes are on disk; false leaves
    // there only what had been committed earlier.
    bool committed;
};

class ResetWorldKillTest : public ResetWorldTest, public ::testing::WithParamInterface<KillPoint> {};

TEST_P(ResetWorldKillTest, AKilledResetStartsAsTheNewWorld) {
    std::random_device rd;
    // The random ending keeps cases that run at the same time from sharing a database file.
    const fs::path dir = fs::temp_directory_path() / ("harbour_reset_" + std::to_string(rd()));
    fs::create_directories(dir);
    const fs::path file = dir / "harbour.db";
    const KillPoint kill = GetParam();

    // The statement runs in a child process, so nothing it does in memory reaches the checks
    // below. The database file is the only thing handed over.
    EXPECT_EXIT(
        {
            engine::SetPrefStore(std::make_shared<engine::SqlitePrefStore>(file));
            LaunchAll();
            FinishRun(8);
            currency.SetDiamond(40);
            Send::RegisterMsg(kill.at, BroadcastCallBack(this, 99, [kill](const SendArgs&) {
                                  if (kill.committed) LocalSave::SaveAll();
                                  // Ends the process without destructors or exit handlers, as a
                                  // kill would, so the store gets no orderly close. Code 7 proves
                                  // the message was reached; code 0 further down would fail the
                                  // test.
                                  std::_Exit(7);
                              }));
            mgr.CheckAllComplete();
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(7), "");

    engine::SetPrefStore(std::make_shared<engine::SqlitePrefStore>(file));
    LaunchAll();
    // Wherever the kill fell, the start has to arrive at the same finished state, with the reset
    // counted once and the diamonds kept.
    reset.StartBattle();
    ExpectNewWorld(1);
    EXPECT_EQ(currency.Diamond(), 40.0);
    EXPECT_EQ(mgr.CurFactoryID(), 8);
    ASSERT_TRUE(reset.GoNewWorld());
    EXPECT_EQ(mgr.CurFactoryID(), 1);
    // Lets go of this store before its folder is deleted.
    engine::SetPrefStore(nullptr);
    fs::remove_all(dir);
}

// The points run from the change of the world level to the message that the reset is over. Most
// are tried both with and without the commit, since the two leave different states on disk.
INSTANTIATE_TEST_SUITE_P(
    Points, ResetWorldKillTest,
    ::testing::Values(KillPoint{SendType::ResetWorldLevelChange, false},
                      KillPoint{SendType::ResetWorldLevelChange, true}, KillPoint{SendType::GoldChange, true},
                      KillPoint{SendType::ResearchRefresh, false}, KillPoint{SendType::ResearchRefresh, true},
                      KillPoint{SendType::ResetWorldOver, false}, KillPoint{SendType::ResetWorldOver, true}),
    [](const ::testing::TestParamInfo<KillPoint>& info) {
        // Test names have to be unique, and the ending tells apart two points that stop at the
        // same message.
        return std::string(EnumName(info.param.at)) + (info.param.committed ? "Committed" : "");
    });

} // namespace
