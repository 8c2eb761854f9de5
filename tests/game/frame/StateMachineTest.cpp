// Object-state machines and their view mirrors, the two pools and the value listener.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/BakedTemplate.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/frame/MachineView.h"
#include "game/frame/ObjectPool.h"
#include "game/frame/StateMachine.h"
#include "game/frame/ValueListenner.h"
#include "game/frame/ViewDistribute.h"

namespace fs = std::filesystem;

namespace {

// Drives state machines, the views that mirror them, two kinds of pool and a change detector,
// checking mostly order and object identity. States and views append what happens to them to one
// global list, which the fixture empties first and the tests empty again before the part they
// compare. A ship owns its machine and a state reaches it back through the ship; a mirror only
// samples the machine when it is updated. The pool tests at the end compare addresses instead, and
// those for scene objects read templates from a temporary assets folder.
std::vector<std::string> g_events;

struct Ship {
    StateMachine<Ship> machine;
};

/// A state that records its calls, and on request moves its ship on from inside its own update.
template <class Self> struct Recorded : NamedState<Self, Ship> {
    using NamedState<Self, Ship>::NamedState;
    void StateStart() override {
        // Noting the machine's current name at this moment exposes the order inside ChangeState: a
        // starting state still sees the name of the one before.
        g_events.push_back(std::string(Self::Name) + ".start seen " + this->unit->machine.CurStateName());
    }
    void StateEnd() override { g_events.push_back(std::string(Self::Name) + ".end"); }
    void StateUpdate(float mul, float speed) override {
        g_events.push_back(std::string(Self::Name) + ".update " + std::to_string(int(mul)) + " " +
                           std::to_string(int(speed)));
        // Comes last because it may replace this very state. The object, and the function being
        // run from it, must still exist when the call returns.
        if (next) next();
    }
    std::function<void()> next;
};
// The three ship states differ only in type and Name. The base reads Name through the derived
// type, and isState can ask by either.
struct ShipCall : Recorded<ShipCall> {
    static constexpr std::string_view Name = "ShipCall";
    using Recorded::Recorded;
};
struct ShipWait : Recorded<ShipWait> {
    static constexpr std::string_view Name = "ShipWait";
    using Recorded::Recorded;
};
struct ShipLeave : Recorded<ShipLeave> {
    static constexpr std::string_view Name = "ShipLeave";
    using Recorded::Recorded;
};

class StateMachineTest : public ::testing::Test {
  protected:
    void SetUp() override { g_events.clear(); }
};

TEST_F(StateMachineTest, TheNewStateStartsBeforeItsNameIsSet) {
    Ship ship;
    EXPECT_EQ(ship.machine.CurStateName(), "");
    ship.machine.Update(1, 1); // no state: nothing happens
    ship.machine.ChangeState(std::make_unique<ShipCall>(&ship));
    // The first change has nothing to replace, so there is no last state.
    EXPECT_EQ(ship.machine.LastState(), nullptr);
    EXPECT_TRUE(ship.machine.isState<ShipCall>());
    EXPECT_TRUE(ship.machine.isState("ShipCall"));
    ship.machine.ChangeState(std::make_unique<ShipWait>(&ship));
    // The replaced state object is kept, not just its name, so it can still be asked after the
    // change.
    EXPECT_EQ(ship.machine.LastState()->StateName(), "ShipCall");
    // The old state ends before the new one starts. The first entry closes with a space because
    // the name was still empty.
    EXPECT_EQ(g_events, (std::vector<std::string>{"ShipCall.start seen ", "ShipCall.end",
                                                  "ShipWait.start seen ShipCall"}));
}

TEST_F(StateMachineTest, AStateReplacedInsideItsOwnUpdateFinishesThatUpdateSafely) {
    Ship ship;
    auto call = std::make_unique<ShipCall>(&ship);
    call->next = [&ship] {
        auto wait = std::make_unique<ShipWait>(&ship);
        // Does not run in this test: ShipWait is replaced before it gets an update of its own.
        wait->next = [&ship] { ship.machine.ChangeState(std::make_unique<ShipLeave>(&ship)); };
        ship.machine.ChangeState(std::move(wait));
        // Changed twice within the same update: ShipCall is still running on the stack here.
        ship.machine.ChangeState(std::make_unique<ShipLeave>(&ship));
    };
    ship.machine.ChangeState(std::move(call));
    g_events.clear();
    ship.machine.Update(2, 3);
    // ShipLeave starts within this update but is not updated by it; its first update comes with
    // the next call.
    EXPECT_EQ(g_events,
              (std::vector<std::string>{"ShipCall.update 2 3", "ShipCall.end", "ShipWait.start seen ShipCall",
                                        "ShipWait.end", "ShipLeave.start seen ShipWait"}));
    g_events.clear();
    ship.machine.Update(1, 1);
    EXPECT_EQ(g_events, (std::vector<std::string>{"ShipLeave.update 1 1"}));
}

struct ShipView {
    MachineView<ShipView, Ship> mirror;
};

// Logs under the name it was given, which need not match the state, so the list shows which
// registered view was used.
struct RecordingView : BaseStateView<ShipView, Ship> {
    explicit RecordingView(std::string n) : name(std::move(n)) {}
    void StateViewUpdate(ShipView*) override { g_events.push_back(name + ".viewUpdate"); }
    void StateViewStart(BaseState<Ship>* state, ShipView*) override {
        g_events.push_back(name + ".viewStart " + std::string(state->StateName()));
    }
    void StateViewEnd(ShipView*) override { g_events.push_back(name + ".viewEnd"); }
    std::string name;
};

TEST_F(StateMachineTest, TheMirrorSamplesOncePerFrameAndSkipsStatesInBetween) {
    Ship ship;
    ShipView view;
    view.mirror.AddPrelativeStata<ShipCall>(std::make_unique<RecordingView>("call"));
    view.mirror.AddPrelativeStata<ShipWait>(std::make_unique<RecordingView>("wait"));
    view.mirror.AddPrelativeStata<ShipLeave>(std::make_unique<RecordingView>("leave"));
    {
        engine::MemoryLogSink log;
        // A second view for the same state is refused with one error. The first stays in place, as
        // no "again" turns up later.
        view.mirror.AddPrelativeStata<ShipCall>(std::make_unique<RecordingView>("again"));
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    }
    ship.machine.ChangeState(std::make_unique<ShipCall>(&ship));
    g_events.clear();
    // Attaching starts the view of the current state at once, without waiting for an update; the
    // last lines of this test show it.
    view.mirror.SetData(&view, &ship.machine);
    view.mirror.Update();
    ship.machine.ChangeState(std::make_unique<ShipWait>(&ship));
    // ShipWait comes and goes between two samples, so its view neither starts nor ends.
    ship.machine.ChangeState(std::make_unique<ShipLeave>(&ship));
    g_events.clear();
    view.mirror.Update(); // the change frame: end the old view, start the current one, no update
    view.mirror.Update();
    // Ends the running view and detaches the machine, which is why the update after it logs
    // nothing.
    view.mirror.Clear();
    view.mirror.Update(); // detached
    EXPECT_EQ(g_events, (std::vector<std::string>{"call.viewEnd", "leave.viewStart ShipLeave",
                                                  "leave.viewUpdate", "leave.viewEnd"}));
    // The registered views stay for the next ship.
    Ship next;
    next.machine.ChangeState(std::make_unique<ShipWait>(&next));
    g_events.clear();
    view.mirror.SetData(&view, &next.machine);
    EXPECT_EQ(g_events, (std::vector<std::string>{"wait.viewStart ShipWait"}));
}

struct Fish {
    int id = 0;
};

TEST(PoolTest, IdleObjectsComeBackOldestFirst) {
    Pool<Fish>& pool = ViewDistribute::Instance().PoolOf<Fish>();
    // There is one pool for each type, so asking again gives the same pool and the same idle
    // objects.
    EXPECT_EQ(&pool, &ViewDistribute::Instance().PoolOf<Fish>());
    auto a = pool.Get();
    auto b = pool.Get();
    EXPECT_NE(a.get(), b.get());
    // The raw addresses are taken before the owners are moved away, to recognise the objects when
    // they come back.
    Fish* pa = a.get();
    Fish* pb = b.get();
    a->id = 7; // the pool does not reset what it keeps
    pool.Recycle(std::move(a));
    pool.Recycle(std::move(b));
    // A null is ignored rather than stored, so the idle count below is 2 and not 3.
    pool.Recycle(nullptr);
    EXPECT_EQ(pool.IdleCount(), 2u);
    auto first = pool.Get();
    EXPECT_EQ(first.get(), pa);
    EXPECT_EQ(first->id, 7);
    EXPECT_EQ(pool.Get().get(), pb);
}

TEST(ValueListennerTest, ReportsOnlyChanges) {
    // The starting value counts as already seen, so a first update with 0.0 reports no change.
    ValueListenner<double> listener(0.0);
    EXPECT_FALSE(listener.Update(0.0));
    EXPECT_TRUE(listener.Update(5.0));
    EXPECT_FALSE(listener.Update(5.0));
    // Forgets the last value, so the same 5.0 is reported as new.
    listener.Clear();
    EXPECT_TRUE(listener.Update(5.0));
}

// Provides prefabs on disk for the shared ObjectPool, one directly under Prefab and one in a
// subfolder. The assets root is set before Init, and cleared again before the folder goes.
class ObjectPoolTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device rd;
        root = fs::temp_directory_path() / ("harbour_pool_" + std::to_string(rd()));
        fs::create_directories(root / "Prefab/Fish");
        std::ofstream(root / "Prefab/Boat.json")
            << R"({"name": "Boat", "position": [1, 2, 3], "rotation": [0, 90, 0],
            "children": [{"name": "Hull"}]})";
        std::ofstream(root / "Prefab/Fish/Tuna.json") << R"({"name": "Tuna"})";
        engine::SetAssetsRoot(root);
        ObjectPool::Instance().Init();
    }
    void TearDown() override {
        engine::SetAssetsRoot({});
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    fs::path root;
};

TEST_F(ObjectPoolTest, ATemplateIsLoadedOnceAndItsInstancesAreReused) {
    ObjectPool& pool = ObjectPool::Instance();
    engine::GameObject* parent = engine::GameObject::Create("Harbour");
    // The final false keeps the placement stored in the template, here 1, 2, 3; the second
    // instance passes true and starts at the origin.
    engine::GameObject* first = pool.Get("Boat", parent, false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "Boat(Clone)");
    EXPECT_EQ(first->Parent(), parent);
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_EQ(first->transform().LocalPosition(), engine::Vec3(1, 2, 3)); // the template's placement
    ASSERT_NE(first->Find("Hull"), nullptr);

    // The template file is gone: a second instance still comes from the cached template.
    fs::remove(root / "Prefab/Boat.json");
    engine::GameObject* second = pool.Get("Boat", parent, true);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->transform().LocalPosition(), engine::Vec3(0.0f));

    // Recycling hands back the same object, switched off and moved under the pool's own node, so
    // it leaves its former parent.
    EXPECT_EQ(pool.Recycle(first, true), first);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(first->Parent(), pool.PoolTrans());
    EXPECT_EQ(pool.PoolTrans()->Name(), "Pool");
    // Idle objects are counted under the instance name with its "(Clone)" suffix, while Get takes
    // the plain template name.
    EXPECT_EQ(pool.IdleCount("Boat(Clone)"), 1u);
    // The idle instance is reused before a new one is made, and it is active under the requested
    // parent again.
    EXPECT_EQ(pool.Get("Boat", parent, false), first);
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_EQ(first->Parent(), parent);
}

TEST_F(ObjectPoolTest, TemplatesInFoldersAndFailedLoads) {
    ObjectPool& pool = ObjectPool::Instance();
    engine::GameObject* tuna = pool.Get("Fish", "Tuna", false);
    ASSERT_NE(tuna, nullptr);
    // Without a parent argument the instance is placed under the pool's node.
    EXPECT_EQ(tuna->Parent(), pool.PoolTrans());

    engine::MemoryLogSink log;
    EXPECT_EQ(pool.Get("Whale", true), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed Load_UIPrefab from Prefab/Whale"));
    // Nothing was remembered for the failed name: once the file exists the next request loads it.
    std::ofstream(root / "Prefab/Whale.json") << R"({"name": "Whale"})";
    EXPECT_NE(pool.Get("Whale", true), nullptr);
}

TEST_F(ObjectPoolTest, ATemplateReadAheadInSlicesGivesTheSameInstances) {
    // Boat baked as the build bakes it: three objects, read one a call.
    const std::string boat = R"({"name": "Boat", "position": [1, 2, 3], "children": [{"name": "Hull",
        "children": [{"name": "Mast", "active": false}]}]})";
    std::ofstream(root / "Prefab/Boat.json") << boat;
    engine::SetBakedRoot(root / "baked");
    auto baked = engine::BakedTemplate::Bake("Prefab/Boat", boat, nlohmann::json::parse(boat));
    // The baked file mirrors the asset path below the baked root, with .tpl in place of .json.
    ASSERT_TRUE(baked && engine::BakedTemplate::WriteFile(root / "baked/Prefab/Boat.tpl", *baked));
    ObjectPool& pool = ObjectPool::Instance();
    // The last argument is the number of objects read in a call. With Boat, Hull and Mast to read
    // one at a time, the first two calls return false and the third true.
    EXPECT_FALSE(pool.Prepare("", "Boat", 1));
    EXPECT_FALSE(pool.Prepare("", "Boat", 1));
    EXPECT_TRUE(pool.Prepare("", "Boat", 1));
    EXPECT_TRUE(pool.Prepare("", "Boat", 1)) << "ready, and stays so";
    fs::remove(root / "Prefab/Boat.json"); // the instances come from the template read ahead
    engine::GameObject* first = pool.Get("Boat", false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform().LocalPosition(), engine::Vec3(1, 2, 3));
    ASSERT_NE(first->Find("Hull/Mast"), nullptr);
    // The switched-off flag of a nested child survives baking and instancing.
    EXPECT_FALSE(first->Find("Hull/Mast")->ActiveSelf());

    // Asked for before the slices are done, the rest is read at once.
    std::ofstream(root / "Prefab/Fish/Tuna.json") << boat;
    baked = engine::BakedTemplate::Bake("Prefab/Fish/Tuna", boat, nlohmann::json::parse(boat));
    ASSERT_TRUE(baked && engine::BakedTemplate::WriteFile(root / "baked/Prefab/Fish/Tuna.tpl", *baked));
    EXPECT_FALSE(pool.Prepare("Fish", "Tuna", 1));
    // Only one of three objects has been read by now, yet the instance must be whole, so Get reads
    // Hull and Mast itself.
    engine::GameObject* tuna = pool.Get("Fish", "Tuna", false);
    ASSERT_NE(tuna, nullptr);
    EXPECT_NE(tuna->Find("Hull/Mast"), nullptr);

    // Nothing baked: nothing to read ahead, the pool loads the JSON when asked.
    std::ofstream(root / "Prefab/Whale.json") << R"({"name": "Whale"})";
    // True means that no reading ahead is left to do, not that a template was found.
    EXPECT_TRUE(pool.Prepare("", "Whale", 1));
    EXPECT_NE(pool.Get("Whale", true), nullptr);
    // TearDown clears the assets root but not the baked one, so it is reset here for the tests
    // that follow.
    engine::SetBakedRoot({});
}

} // namespace
