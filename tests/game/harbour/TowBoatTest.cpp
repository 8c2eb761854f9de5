// Tow boats: bought with the pier's count level, a whole trip out, tow and home through the real floors,
// the pay per towed stage, the rates of the levels, letting go, and a new run that sells every boat.
#include <any>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/DevConsole.h"
#include "engine/core/Log.h"
#include "game/frame/Send.h"
#include "game/harbour/BoatModulesMgr.h"
#include "game/harbour/LittleBoadBackState.h"
#include "game/harbour/LittleBoadGoToMission.h"
#include "game/harbour/LittleBoadKeepMission.h"
#include "game/harbour/LittleBoadWatingState.h"
#include "game/harbour/MoveHelp.h"
#include "game/progression/levelgroups/LVMgr.h"
#include "tests/game/economy/EconomyWorld.h"

namespace {

// Plays tow boats against the simulated economy and checks the states they pass through, the coins
// they earn and the messages they send. SetUp starts the economy world first, then the level
// groups, then the piers, and registers listeners on Send. A test raises levels through SetLevel,
// lets simulated time run until a boat's state machine reaches a wanted state, and reads that
// state's towed product. The listeners append to paid, payers and heard, which the tests compare
// with expected pay and message order. TearDown takes the listeners off again before the piers and
// level groups are cleared.
class TowBoatTest : public EconomyWorld {
  protected:
    void SetUp() override {
        EconomyWorld::SetUp();
        lv.Init();
        boats.Init();
        // Owner and number (this, 1) are repeated in TearDown with a null callback, so they must
        // stay the same in both places.
        Send::RegisterMsg(SendType::BoatGetCoin, BroadcastCallBack(this, 1, [this](const SendArgs& args) {
                              paid.push_back(MsgArg<double>(args, 0));
                              payers.push_back(MsgArg<LittleBoatInfo*>(args, 1));
                          }));
        // Adding 2 to the type's value gives the three listeners numbers of their own. The type is
        // captured by value because the listener runs long after the loop variable is gone.
        for (SendType type : {SendType::AddBoat, SendType::ShowBoatSpeedUp, SendType::ShowBoatPriceUp})
            Send::RegisterMsg(type,
                              BroadcastCallBack(this, 2 + static_cast<int>(type),
                                                [this, type](const SendArgs&) { heard.push_back(type); }));
    }
    void TearDown() override {
        Send::UnregisterMsg(SendType::BoatGetCoin, BroadcastCallBack(this, 1, nullptr));
        for (SendType type : {SendType::AddBoat, SendType::ShowBoatSpeedUp, SendType::ShowBoatPriceUp})
            Send::UnregisterMsg(type, BroadcastCallBack(this, 2 + static_cast<int>(type), nullptr));
        boats.ClearMsg();
        lv.Clear();
    }

    LVInfo& Level(int factory, LVProfitType type) { return *lv.GetLVInfo(factory, type); }
    // Only ever raises: a level already at or above the target is left alone, so cases within one
    // test have to go upwards.
    void SetLevel(int factory, LVProfitType type, int level) {
        while (Level(factory, type).Lv() < level)
            Level(factory, type).Upgrade(true);
    }
    BoatModule& Pier(int factory) { return *boats.GetBoatModulesByFactoryID(factory); }
    LittleBoatInfo& Boat(int factory, int position) {
        return *Pier(factory).CurActiveBoatInfos[position - 1];
    }
    /// Floor 1 of factory 1 built and its first boat bought.
    LittleBoatInfo& FirstBoatReady() {
        EXPECT_TRUE(Floor(1, 1).TryUnlock(false, false));
        SetLevel(1, LVProfitType::TowBoad_Num, 1);
        return Boat(1, 1);
    }
    // A false result also serves as a lower bound: the time has then been played in full without
    // the state being seen, and a short second call pins down the moment.
    template <class S> bool RunUntilState(LittleBoatInfo& boat, double seconds) {
        return RunUntil(seconds, [&] { return boat.stateMachine.isState<S>(); });
    }
    // The boat must be in state S at the time of the call; otherwise the cast gives null.
    template <class S> S& StateOf(LittleBoatInfo& boat) {
        return *dynamic_cast<S*>(boat.stateMachine.CurState());
    }

    LVMgr& lv = LVMgr::Instance();
    BoatModulesMgr& boats = BoatModulesMgr::Instance();
    std::vector<double> paid;
    std::vector<LittleBoatInfo*> payers;
    std::vector<SendType> heard;
};

TEST_F(TowBoatTest, TheCountLevelBuysBoatsInFloorOrder) {
    SetLevel(2, LVProfitType::TowBoad_Num, 2);
    // Init runs again with the level already at 2, so the check covers piers that start with
    // bought boats, not only boats added by a message.
    boats.Init();
    for (int position = 1; position <= 5; ++position) {
        EXPECT_EQ(Boat(2, position).HasUnlock, position <= 2) << position;
        EXPECT_EQ(Boat(2, position).FloorID, position);
        EXPECT_EQ(Boat(2, position).FactoryID, 2);
        EXPECT_TRUE(Boat(2, position).stateMachine.isState<LittleBoadWatingState>());
    }
    heard.clear();
    Level(2, LVProfitType::TowBoad_Num).Upgrade(true);
    EXPECT_TRUE(Boat(2, 3).HasUnlock);
    EXPECT_FALSE(Boat(2, 4).HasUnlock);
    EXPECT_FALSE(Boat(1, 1).HasUnlock) << "another factory's pier is not touched";
    SetLevel(2, LVProfitType::TowBoad_Speed, 1);
    SetLevel(2, LVProfitType::TowBoad_Income, 1);
    EXPECT_EQ(heard, (std::vector{SendType::AddBoat, SendType::ShowBoatSpeedUp, SendType::ShowBoatPriceUp}));
    // A count level for a factory without a pier is logged and still announced.
    boats.Rolemodules.erase(7);
    heard.clear();
    engine::MemoryLogSink log;
    Level(7, LVProfitType::TowBoad_Num).Upgrade(true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "kEy 错误：7"));
    EXPECT_EQ(heard, std::vector{SendType::AddBoat});
}

TEST_F(TowBoatTest, RatesFollowTheSpeedAndIncomeLevels) {
    struct Case {
        int speed, income;
        float speedUp, incomeRate;
    };
    SetLevel(3, LVProfitType::TowBoad_Num, 1);
    // Rows must not go down, as SetLevel cannot lower a level. They fit 0.2 + 0.04 per speed level
    // and 0.2 + 0.02 per income level: speed 5 gives 0.4 and 20 gives 1.0, income 10 gives 0.4 and
    // 20 gives 0.6.
    for (const Case& c : {Case{0, 0, 0.2f, 0.2f}, Case{5, 0, 0.4f, 0.2f}, Case{5, 10, 0.4f, 0.4f},
                          Case{20, 20, 1.0f, 0.6f}}) {
        SetLevel(3, LVProfitType::TowBoad_Speed, c.speed);
        SetLevel(3, LVProfitType::TowBoad_Income, c.income);
        EXPECT_FLOAT_EQ(Pier(3).SpeedUpRate(), c.speedUp) << c.speed;
        EXPECT_FLOAT_EQ(Pier(3).IncomeRate(), c.incomeRate) << c.income;
        EXPECT_EQ(Pier(3).GeIncomeLvPlusSpeedLv(), c.speed + c.income);
    }
}

TEST_F(TowBoatTest, ABoughtBoatSailsOutTowsPaysPerStageAndComesHome) {
    LittleBoatInfo& boat = FirstBoatReady();
    ASSERT_TRUE(RunUntilState<LittleBoadGoToMission>(boat, 30.0))
        << "the first boat on the line calls the tow boat";
    ProductInfo* towed = StateOf<LittleBoadGoToMission>(boat).productInfo;
    EXPECT_LT(towed->Progress, LittleBoadWatingState::BoatListenProcess);
    EXPECT_EQ(towed, Floor(1, 1).curActiveProductInfo);
    // Three seconds out.
    EXPECT_FALSE(RunUntilState<LittleBoadKeepMission>(boat, 2.9));
    // 2.9 s without arrival and then 0.2 s more place the arrival between 2.9 and 3.1 s, leaving
    // room for the frame step.
    ASSERT_TRUE(RunUntilState<LittleBoadKeepMission>(boat, 0.2));
    EXPECT_EQ(StateOf<LittleBoadKeepMission>(boat).productInfo, towed);
    // Towing: every stage the towed boat reaches pays five times the floor's gain times 0.2, into the bank.
    ASSERT_TRUE(RunUntilState<LittleBoadBackState>(boat, 240.0));
    // Income level 0 has a rate of 0.2, and 0.2 * 5 = 1, so here a stage pays one gain of the
    // floor.
    const double stagePay = Floor(1, 1).gain * 0.2 * 5.0;
    // Equality with MaxStage means the tow began before the first stage and missed none; the size
    // is asserted before the loop compares single payments.
    ASSERT_EQ(static_cast<int>(paid.size()), Floor(1, 1).ChannelInfo.MaxStage()) << "every stage of the line";
    for (size_t i = 0; i < paid.size(); ++i) {
        EXPECT_NEAR(paid[i], stagePay, stagePay * 1e-6);
        EXPECT_EQ(payers[i], &boat);
    }
    EXPECT_EQ(static_cast<int>(paid.size()), towed->HasReachStage);
    EXPECT_GE(towed->Progress + LittleBoadKeepMission::EndDistance, Floor(1, 1).LineLength());
    // Ten seconds home, then it waits for the next boat.
    EXPECT_FALSE(RunUntilState<LittleBoadWatingState>(boat, 9.9));
    ASSERT_TRUE(RunUntilState<LittleBoadWatingState>(boat, 0.2));
    const size_t stages = paid.size();
    Run(1.0);
    EXPECT_EQ(paid.size(), stages);
}

TEST_F(TowBoatTest, ATowedBoatClimbsTheCanalFasterAndAFasterPierFasterStill) {
    // Returns the seconds from the start of the tow until it lets go. The predicate adds kDt when
    // it is called, so the count relies on RunUntil calling it once a frame. Waiting for the berth
    // at the end lets the next climb start from rest.
    auto climb = [&](int speedLevel) {
        SetLevel(1, LVProfitType::TowBoad_Speed, speedLevel);
        LittleBoatInfo& boat = Boat(1, 1);
        EXPECT_TRUE(RunUntilState<LittleBoadKeepMission>(boat, 60.0));
        double seconds = 0.0;
        RunUntil(300.0, [&] {
            seconds += kDt;
            return boat.stateMachine.isState<LittleBoadBackState>();
        });
        EXPECT_TRUE(RunUntilState<LittleBoadWatingState>(boat, 20.0));
        return seconds;
    };
    // Without a tow: the same line's boat, from where the tow would start to where it would let go.
    ASSERT_TRUE(Floor(1, 1).TryUnlock(false, false));
    ProductInfo* alone = nullptr;
    ASSERT_TRUE(RunUntil(30.0, [&] { return (alone = Floor(1, 1).curActiveProductInfo) != nullptr; }));
    double untowed = 0.0;
    const float letGo = Floor(1, 1).LineLength() - LittleBoadKeepMission::EndDistance;
    RunUntil(600.0, [&] {
        untowed += kDt;
        return alone->Progress >= letGo;
    });
    // Bought only after the untowed run, so that no tow boat could shorten that time.
    SetLevel(1, LVProfitType::TowBoad_Num, 1);
    const double slow = climb(0);
    const double fast = climb(10);
    // The factor 0.9 asks for a clear gain: for 100 s untowed the slow tow must stay below 90 s,
    // and for a slow tow of 80 s the fast one below 72 s.
    EXPECT_LT(slow, untowed * 0.9) << "untowed " << untowed;
    EXPECT_LT(fast, slow * 0.9) << "speed level 0 " << slow;
}

TEST_F(TowBoatTest, ABoatAlreadyUpTheLineIsLeftAloneAndTheNextOneIsTowed) {
    ASSERT_TRUE(Floor(1, 1).TryUnlock(false, false));
    // The boat climbs to 35 while no tow boat is bought, so it is past the point at which a
    // waiting tow boat would take it.
    ASSERT_TRUE(RunUntil(120.0, [&] {
        const ProductInfo* p = Floor(1, 1).curActiveProductInfo;
        return p != nullptr && p->Progress >= 35.0f;
    }));
    ProductInfo* first = Floor(1, 1).curActiveProductInfo;
    SetLevel(1, LVProfitType::TowBoad_Num, 1);
    LittleBoatInfo& boat = Boat(1, 1);
    Run(1.0);
    EXPECT_TRUE(boat.stateMachine.isState<LittleBoadWatingState>());
    ASSERT_TRUE(RunUntilState<LittleBoadGoToMission>(boat, 120.0));
    EXPECT_NE(StateOf<LittleBoadGoToMission>(boat).productInfo, first);
}

TEST_F(TowBoatTest, TheTowEndsNearTheEndOfTheLineOrWhenTheTowedBoatLeavesIt) {
    LittleBoatInfo& boat = FirstBoatReady();
    ASSERT_TRUE(RunUntilState<LittleBoadKeepMission>(boat, 60.0));
    ProductInfo* towed = StateOf<LittleBoadKeepMission>(boat).productInfo;
    // 20 short of the end (480 on a line of 500): let go at once.
    towed->Progress = Floor(1, 1).LineLength() - 20.0f;
    Run(kDt);
    EXPECT_TRUE(boat.stateMachine.isState<LittleBoadBackState>());
    ASSERT_TRUE(RunUntilState<LittleBoadKeepMission>(boat, 60.0));
    // A new run clears the lines: the boat that was towed is gone, so nothing more is moved or paid.
    const size_t before = paid.size();
    const double bank = Factory(1).Coin();
    Floor(1, 1).Reset();
    // A single frame has to be enough for the state to notice that its product left the line.
    Run(kDt);
    EXPECT_TRUE(boat.stateMachine.isState<LittleBoadBackState>());
    EXPECT_EQ(paid.size(), before);
    EXPECT_EQ(Factory(1).Coin(), bank);
}

TEST_F(TowBoatTest, ANewRunSellsEveryBoatButATripUnderWayEndsAtTheBerth) {
    LittleBoatInfo& boat = FirstBoatReady();
    SetLevel(2, LVProfitType::TowBoad_Num, 3);
    ASSERT_TRUE(RunUntilState<LittleBoadKeepMission>(boat, 60.0));
    boats.Reset();
    for (const auto& [id, pier] : boats.Rolemodules)
        for (const auto& b : pier->CurActiveBoatInfos)
            EXPECT_FALSE(b->HasUnlock) << id;
    EXPECT_TRUE(boat.stateMachine.isState<LittleBoadKeepMission>()) << "the tow goes on";
    ASSERT_TRUE(RunUntilState<LittleBoadBackState>(boat, 240.0));
    ASSERT_TRUE(RunUntilState<LittleBoadWatingState>(boat, 11.0));
    // Twice the 30 s within which a bought boat is called out in the trip test, so staying home is
    // no matter of too short a wait.
    EXPECT_FALSE(RunUntilState<LittleBoadGoToMission>(boat, 60.0)) << "a boat that is not bought stays home";
}

TEST_F(TowBoatTest, TheConsoleShowsEveryPierAndEachBoatsTrip) {
    LittleBoatInfo& boat = FirstBoatReady();
    ASSERT_TRUE(RunUntilState<LittleBoadKeepMission>(boat, 60.0));
    Run(2.0);
    const auto state = engine::DevConsole::Get().Execute("state")["state"]["towBoats"];
    ASSERT_EQ(state.size(), 8u);
    const auto& first = state[0];
    EXPECT_EQ(first["factory"], 1);
    EXPECT_EQ(first["bought"], 1);
    const auto& b = first["boats"][0];
    EXPECT_EQ(b["state"], "LittleBoadKeepMission");
    EXPECT_GE(b["product"]["index"].get<int>(), 0);
    // The reported distance runs 40 ahead of the towed product: a Progress of 100 reads as 140.
    EXPECT_FLOAT_EQ(b["distance"].get<float>(),
                    StateOf<LittleBoadKeepMission>(boat).productInfo->Progress + 40.0f);
    EXPECT_EQ(first["boats"][1]["state"], "LittleBoadWatingState");
    EXPECT_EQ(first["boats"][1]["bought"], false);
}

} // namespace
