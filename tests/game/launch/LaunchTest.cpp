// Start-up order, the play gate, game-state switches, focus and quit, and scene-component singletons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/FrameTime.h"
#include "engine/core/Log.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/services/CrashCatcher.h"
#include "game/frame/BattleMgr.h"
#include "game/frame/CoDelegator.h"
#include "game/frame/CrashCallBack.h"
#include "game/frame/GameStateMgr.h"
#include "game/frame/GradeMgr.h"
#include "game/launch/Launch.h"
#include "game/frame/LocalSave.h"
#include "game/frame/Send.h"
#include "game/frame/SingletonMonoBehavior.h"

namespace {

// Drives the start-up component, the state switcher and the crash hook through their shared
// instances and checks what they log, store and send. Harbourmaster is a bare singleton component
// that exercises the base class by itself: made on demand, placed in the scene, and copied from a
// template. FrameTest puts recorders into the window hooks and the message bus, so a state switch
// can be read back as an ordered list. Time moves only when a test steps a frame by hand. The
// crash tests swap in their own preference store and log sink to compare the order of saving and
// logging.
class Harbourmaster : public SingletonMonoBehavior<Harbourmaster> {
  public:
    Harbourmaster() = default;
    // The base has to be named here: a hand-written copy constructor that left it out would
    // default-construct the base instead of copying it.
    Harbourmaster(const Harbourmaster& o) : SingletonMonoBehavior<Harbourmaster>(o) {}
};

TEST(SingletonMonoBehaviorTest, InstanceMakesAnObjectNamedAfterTheTypeWhenNoneIsInTheScene) {
    // Has to be asked before the first Instance call, because Instance creates the object when it
    // finds none.
    EXPECT_FALSE(Harbourmaster::HasInstance());
    Harbourmaster& h = Harbourmaster::Instance();
    EXPECT_EQ(h.gameObject().Name(), "Harbourmaster");
    EXPECT_EQ(&Harbourmaster::Instance(), &h);

    engine::MemoryLogSink log;
    // The second component is refused by marking its whole object as destroyed, while the first
    // instance stays the registered one.
    engine::GameObject* second = engine::GameObject::Create("Duplicate");
    second->AddComponent<Harbourmaster>();
    EXPECT_TRUE(second->IsDestroyed());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "has instance destory Harbourmaster"));
    // Marking and removing are separate steps: the object is already flagged above, and collecting
    // it must not clear the surviving instance.
    engine::Scene::Instance().CollectDestroyed();
    EXPECT_EQ(&Harbourmaster::Instance(), &h);
}

TEST(SingletonMonoBehaviorTest, InstanceTakesTheOneAlreadyInTheScene) {
    engine::GameObject* placed = engine::GameObject::Create("StartScene");
    // The component sits on a child whose name differs from the type, so Instance has to find it
    // by type and below the root.
    engine::GameObject* child = engine::GameObject::Create("Master", placed);
    Harbourmaster* h = child->AddComponent<Harbourmaster>();
    EXPECT_EQ(&Harbourmaster::Instance(), h);
    // An object named after the type would mean that Instance had created a second one instead of
    // taking the placed one.
    EXPECT_EQ(engine::Scene::Instance().Find("Harbourmaster"), nullptr);
}

TEST(SingletonMonoBehaviorTest, ATemplateCarryingOneGivesTheInstanceToItsCopyInTheScene) {
    // The template text refers to the component by this string, so the type is registered before
    // the text is parsed.
    engine::ComponentRegistry::Instance().Register<Harbourmaster>("Harbourmaster");
    engine::MemoryLogSink log;
    auto prefab = engine::Template::FromText(
        "Office", R"({"name": "Office", "children": [{"name": "Desk", "components": [{"type": "Harbourmaster"}]}]})");
    ASSERT_NE(prefab, nullptr);
    EXPECT_FALSE(Harbourmaster::HasInstance()) << "the prototype outside the scene claimed the instance";

    // Had the prototype claimed the instance, the copy made here would count as the duplicate: its
    // object would be destroyed and the warning logged. The checks below rule out both.
    engine::GameObject* office = prefab->Instantiate(nullptr);
    Harbourmaster* live = office->Find("Desk")->GetComponent<Harbourmaster>();
    ASSERT_NE(live, nullptr);
    EXPECT_FALSE(office->IsDestroyed());
    EXPECT_EQ(&Harbourmaster::Instance(), live);
    EXPECT_FALSE(log.Contains("has instance destory"));
}

/// Records window-hook calls and bus messages of the frame.
class FrameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RecordWindows();
        // Each callback captures its own type by value and drops the arguments, so messages ends
        // up holding the bare types in order of delivery.
        for (SendType type : {SendType::SaveGame, SendType::FocusOn, SendType::RefreshSecondTime}) {
            Send::RegisterMsg(type,
                              BroadcastCallBack(this, static_cast<std::uintptr_t>(type),
                                                [this, type](const SendArgs&) { messages.push_back(type); }));
        }
    }
    /// Puts the recorder in the window manager's place (the entry component connects the real one).
    void RecordWindows() {
        auto& hooks = GameStateMgr::Instance().windowHooks;
        hooks.closeGroupWindow = [this](int group) { windows.push_back("close " + std::to_string(group)); };
        hooks.openWindow = [this](const std::string& name) { windows.push_back("open " + name); };
    }
    void CreateLaunch() {
        engine::GameObject::Create("Launch")->AddComponent<Launch>();
        // Adding the component has just connected the real window manager, so the recorder goes in
        // a second time; otherwise windows would miss everything that start-up opens.
        RecordWindows();
    }
    // Steps one frame in a fixed order: the frame time is set before Launch updates with it, and
    // destroyed objects are collected last. With the default step, five calls make half a second.
    void Frame(double dt = 0.1) {
        engine::GetFrameTime().BeginFrame(dt);
        Launch::Instance().Update();
        engine::Scene::Instance().CollectDestroyed();
    }
    std::vector<std::string> windows;
    std::vector<SendType> messages;
};

TEST_F(FrameTest, SwitchingStateClosesEveryGroupThenOpensTheStatesWindow) {
    engine::MemoryLogSink log;
    GameStateMgr& mgr = GameStateMgr::Instance();
    mgr.SwitchState(GameState::Loading);
    // The order matters as well as the content: groups 0 to 4 close first, so the window opened
    // last is not closed by the same switch.
    EXPECT_EQ(windows, (std::vector<std::string>{"close 0", "close 1", "close 2", "close 3", "close 4",
                                                 "open LoadingWindow"}));
    windows.clear();
    mgr.SwitchState(GameState::Loading);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "The Same State, Please Check Code"));
    EXPECT_EQ(windows.size(), 6u); // closed and reopened all the same

    windows.clear();
    mgr.SwitchState(GameState::Battle);
    EXPECT_EQ(windows.size(), 5u); // opens nothing
    EXPECT_EQ(mgr.preState, GameState::Loading);
    // A value outside the named states is reported by its number, and the battle state stays as it
    // was.
    mgr.SwitchState(static_cast<GameState>(7));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Undefined:7"));
    // Loading, Battle and the undefined value have all been tried by now, and none of them opened
    // the play gate. The switch to Main below does.
    EXPECT_EQ(BattleMgr::Instance().state, BattleState::Wait);

    windows.clear();
    mgr.SwitchState(GameState::Main);
    EXPECT_EQ(windows.back(), "open MainWindow");
    EXPECT_EQ(BattleMgr::Instance().state, BattleState::Game);
}

TEST_F(FrameTest, StartUpLoadsThenPlaysHalfASecondLater) {
    engine::MemoryLogSink log;
    // Adding the component only wakes it: the version is logged and the coroutine runner exists,
    // but the state is still None until the first frame.
    CreateLaunch();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, " Launch Awake Begin......"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, " Factory Version:1.3.5"));
    EXPECT_TRUE(CoDelegator::HasInstance());
    EXPECT_EQ(GameStateMgr::Instance().curState, GameState::None);

    Frame(); // the first frame runs the whole start-up: the tables load in one go
    EXPECT_TRUE(Launch::Instance().IsStarted());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "RefDataMgr Init End!!!"));
    EXPECT_EQ(GameStateMgr::Instance().curState, GameState::Loading);
    ASSERT_FALSE(windows.empty());
    EXPECT_EQ(windows.back(), "open LoadingWindow");
    EXPECT_EQ(BattleMgr::Instance().state, BattleState::Wait);
    EXPECT_EQ(messages, (std::vector<SendType>{SendType::RefreshSecondTime})); // the clock runs while loading

    for (int i = 0; i < 4; ++i)
        Frame(); // 0.4 s of game time since the managers came up
    EXPECT_EQ(BattleMgr::Instance().state, BattleState::Wait);
    // The fifth frame of 0.1 s completes the half second, and the change to Main and the opening
    // of the play gate both fall in it.
    Frame();
    EXPECT_EQ(GameStateMgr::Instance().curState, GameState::Main);
    ASSERT_FALSE(windows.empty());
    EXPECT_EQ(windows.back(), "open MainWindow");
    EXPECT_EQ(BattleMgr::Instance().state, BattleState::Game);
}

TEST_F(FrameTest, TheSavedPlayerGradeIsRestoredAtStartUp) {
    // Written before Launch exists, because the grade is read from the store during start-up.
    LocalSave::SetInt(GradeMgr::GRADE_KEY, 4);
    CreateLaunch();
    Frame();
    EXPECT_EQ(GradeMgr::Instance().m_curGrade, 4);
    EXPECT_EQ(GradeMgr::Instance().m_maxExp, 500);
    // Only the grade was stored, so the experience starts from 0 while its ceiling, 500, belongs
    // to the restored grade 4.
    EXPECT_EQ(GradeMgr::Instance().m_curExp, 0);
}

TEST_F(FrameTest, FocusAndQuitAskTheManagersToSave) {
    CreateLaunch();
    Frame();
    // Drops what start-up sent, so that the comparison below sees the focus and quit messages
    // alone.
    messages.clear();
    Launch::Instance().OnApplicationFocus(false);
    Launch::Instance().OnApplicationFocus(true);
    Launch::Instance().OnApplicationQuit();
    // Losing focus saves, regaining it announces the focus, and quitting saves again. Comparing
    // the whole list also rules out extra messages.
    EXPECT_EQ(messages, (std::vector<SendType>{SendType::SaveGame, SendType::FocusOn, SendType::SaveGame}));
}

} // namespace

namespace {

class CountingStore : public engine::MemoryPrefStore {
  public:
    // Counts the forced saves instead of writing, so a test can tell how many had happened at a
    // given moment.
    void SaveAll() override { ++saves; }
    int saves = 0;
};

TEST(CrashCallBackTest, AttachingItInstallsTheCatcher) {
    engine::MemoryLogSink log;
    engine::GameObject::Create("Launch")->AddComponent<CrashCallBack>();
    EXPECT_TRUE(engine::CrashCatcher::IsInstalled());
    // Exactly two lines, in order: the attempt is logged before the installation is confirmed.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].text, "【CrashCallBack :Try InitCarshCallBack");
    EXPECT_EQ(log.Lines()[1].text, "【CrashCallBack :InitCarshCallBack");
    // The catcher is reached through static calls and does not go away with the test's locals, so
    // it is taken out by hand before other tests run.
    engine::CrashCatcher::Uninstall();
}

TEST(CrashCallBackTest, ACrashForcesTheStoreToDiskBeforeItIsLogged) {
    auto store = std::make_shared<CountingStore>();
    engine::SetPrefStore(store);
    engine::MemoryLogSink log;
    // Stays at -1 if the awaited line is never logged, which keeps that case apart from a line
    // logged before any save.
    int savesWhenLogged = -1;
    const int sink = engine::AddLogSink([&](engine::LogLevel, std::string_view text) {
        // Matches the first handler's line only. The text logged by CarshHandle does not contain
        // this spelling, so the second call cannot overwrite the recorded count.
        if (text.find("CarshCallBack") != std::string_view::npos) savesWhenLogged = store->saves;
    });
    CrashCallBack::CarshCallBack();
    CrashCallBack::CarshHandle();
    // The sink holds references to locals of this test, so it must be removed before they go out
    // of scope.
    engine::RemoveLogSink(sink);
    EXPECT_EQ(store->saves, 2);
    // The first handler had already saved once when its line arrived, so the save comes before the
    // log. The second handler brings the total to 2.
    EXPECT_EQ(savesWhenLogged, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "【CrashCallBack :CarshCallBack"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "【CrashCallBack :CarshHandle"));
}

} // namespace
