/*
 * Exercises the path from JSON text to live game objects. Text is parsed into a prototype tree
 * that stays inactive, and instantiating copies that tree, or a live object, into the scene or
 * under a given parent. Parsing and copying both find component kinds through the shared
 * ComponentRegistry, so kinds must be registered before either step. Bad input is observed through
 * a MemoryLogSink created ahead of the call expected to log.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "tests/engine/scene/ProbeComponent.h"

namespace engine {
namespace {

using test::Probe;

/// A component whose loader reads a field without checking its kind, as a hasty loader might.
class Careless : public Component {
  public:
    bool Load(const nlohmann::json& data) override {
        // When "label" is absent, value() yields the default, but when it is present with another
        // kind it throws. The number 5 in the bad-nodes test takes this route, and the template
        // turns the exception into a warning and drops the component.
        label = data.value("label", std::string());
        return true;
    }
    std::string label;
};

class TemplateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ComponentRegistry::Instance().Register<Probe>("Probe");
        ComponentRegistry::Instance().Register<Careless>("Careless");
    }
};

// "Sail" is a kind the fixture does not register, and Flag starts inactive two levels down, so one
// text covers the unknown kind, nesting and the active flag.
const char* kBoat = R"({
  "name": "Boat", "layer": 3, "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2,
  "components": [{"type": "Probe", "value": 7}, {"type": "Sail"}],
  "children": [
    {"name": "Hull", "components": [{"type": "Probe", "value": 1}],
     "children": [{"name": "Flag", "active": false, "components": [{"type": "Probe"}]}]},
    {"name": "Wake", "position": [0, 0, -1]}
  ]})";

TEST_F(TemplateTest, InstantiatesNestedTreesAndSkipsUnknownKinds) {
    MemoryLogSink log;
    auto t = Template::FromText("Prefab/Boat", kBoat);
    ASSERT_TRUE(t);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Boat:Boat': unknown component type 'Sail'"));

    GameObject* boat = t->Instantiate();
    EXPECT_EQ(boat->Parent(), &Scene::Instance().Root());
    EXPECT_EQ(boat->Name(), "Boat");
    EXPECT_EQ(boat->Layer(), 3);
    EXPECT_EQ(boat->ComponentCount(), 1);
    EXPECT_EQ(boat->GetComponent<Probe>()->value, 7);
    EXPECT_FLOAT_EQ(boat->transform().LocalScale().y, 2.0f);

    GameObject* flag = boat->Find("Hull/Flag");
    ASSERT_TRUE(flag);
    EXPECT_FALSE(flag->ActiveSelf());
    EXPECT_EQ(flag->GetComponent<Probe>()->enables, 0);
    EXPECT_EQ(boat->Find("Hull")->GetComponent<Probe>()->enables, 1)
        << "OnEnable once, with the tree complete";
    // Wake sits 1 unit behind the boat: yaw 90 turns -Z to -X, scale 2 doubles it.
    const Vec3 wake = boat->Find("Wake")->transform().Position();
    // Wake's offset (0, 0, -1) becomes (-2, 0, 0), and adding the boat's (1, 2, 3) gives (-1, 2,
    // 3).
    EXPECT_NEAR(wake.x, -1.0f, 1e-5f);
    EXPECT_NEAR(wake.y, 2.0f, 1e-5f);
    EXPECT_NEAR(wake.z, 3.0f, 1e-5f);

    // The prototype never went live.
    EXPECT_EQ(t->Root().GetComponent<Probe>()->enables, 0);
    EXPECT_FALSE(t->Root().ActiveInHierarchy());
}

TEST_F(TemplateTest, InstancesAreIndependent) {
    auto t = Template::FromText("Boat", kBoat);
    GameObject* first = t->Instantiate();
    GameObject* parent = GameObject::Create("Dock");
    // The boat's own x of 1 is kept as a local value, so under the dock its world x is 101.
    parent->transform().SetLocalPosition({100, 0, 0});
    GameObject* second = GameObject::Instantiate(*t, parent);

    first->GetComponent<Probe>()->value = 99;
    first->transform().SetLocalPosition({-5, 0, 0});
    first->Find("Hull")->SetName("Renamed");
    first->Find("Wake")->Destroy();

    EXPECT_EQ(second->GetComponent<Probe>()->value, 7);
    EXPECT_EQ(t->Root().GetComponent<Probe>()->value, 7);
    EXPECT_NEAR(second->transform().Position().x, 101.0f, 1e-4f)
        << "local placement kept under the new parent";
    ASSERT_TRUE(second->Find("Hull/Flag"));
    EXPECT_TRUE(t->Root().Find("Hull"));
    // Pending destruction is carried out before the next checks, so they would show if removing
    // the first boat's Wake had touched the template or the second copy.
    Scene::Instance().CollectDestroyed();
    EXPECT_TRUE(second->Find("Wake"));
    EXPECT_EQ(t->Root().ChildCount(), 2);

    // A copy of a copy carries the edits, not the template.
    GameObject* third = GameObject::Instantiate(*first);
    // The source here is a live object: its value 99, the new name Renamed and the missing Wake
    // all come across.
    EXPECT_EQ(third->GetComponent<Probe>()->value, 99);
    EXPECT_TRUE(third->Find("Renamed/Flag"));
    EXPECT_FALSE(third->Find("Wake"));
}

TEST_F(TemplateTest, BadNodesAreReportedByPathAndKeepDefaults) {
    MemoryLogSink log;
    // The mistakes are independent. Each is logged and parsing goes on, so a single pass yields
    // all the warnings below.
    auto t = Template::FromText("Bad", R"({"name": "Root", "active": false,
        "children": [{"name": "A", "position": [1, 2], "scale": "big", "layer": 40,
                      "components": [{"type": "Probe", "value": "seven"}, {"value": 1}, 5,
                                     {"type": "Careless", "label": 5}]},
                     7]})");
    ASSERT_TRUE(t);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "node 'Root/A': \"position\" is not [x, y, z]"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "node 'Root/A': \"scale\""));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "layer 40 is outside 0..31"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "component 'Probe' has unusable data"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "component 'Careless' has unusable data"))
        << "a loader that trips over a field of the wrong kind leaves its component out, not the game";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "a component has no \"type\""));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "a component is not an object"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "node 'Root': child 1 is not an object"));

    GameObject* root = t->Instantiate();
    EXPECT_FALSE(root->ActiveSelf()) << "an inactive root is instantiated inactive";
    GameObject* a = root->Find("A");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->transform().LocalPosition(), Vec3(0.0f));
    EXPECT_EQ(a->Layer(), 0);
    // All four entries fail: a string for an integer, a missing type, a bare number and a loader
    // that throws.
    EXPECT_EQ(a->ComponentCount(), 0);

    // The first and last texts are valid JSON but not objects, and the middle one does not parse;
    // all three yield null.
    for (const char* text : {"[1, 2]", "{broken", "\"text\""}) {
        EXPECT_EQ(Template::FromText("Broken", text), nullptr) << text;
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Template 'Broken' is not valid JSON"));
}

TEST_F(TemplateTest, LoadsFromTheAssetsFolder) {
    MemoryLogSink log;
    EXPECT_EQ(Template::Load("Prefab/NoSuchTemplate"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Prefab/NoSuchTemplate"));
}

TEST_F(TemplateTest, ComponentsOfUnregisteredKindsAreLeftOutOfCopies) {
    // Copying goes through the registry too. Local is not registered, so the copy gets only the
    // Probe, with a warning naming the source object.
    struct Local : Component {};
    GameObject* o = GameObject::Create("O");
    o->AddComponent<Local>();
    o->AddComponent<Probe>();
    MemoryLogSink log;
    GameObject* copy = GameObject::Instantiate(*o);
    EXPECT_EQ(copy->ComponentCount(), 1);
    EXPECT_TRUE(copy->GetComponent<Probe>());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Object 'O': component"));
}

} // namespace
} // namespace engine
