// The low-poly model set under assets/Prefab/Models: every template loads cleanly and draws something.
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

using namespace engine;

namespace {
// Registers the component types before each test, because templates look them up by name, and
// empties the scene afterwards so that one test's camera, lights and models do not reach the next.
class ModelContent : public ::testing::Test {
  protected:
    void SetUp() override { RegisterRenderComponents(); }
    void TearDown() override { Scene::Instance().Clear(); }
};
} // namespace

TEST_F(ModelContent, EveryModelLoadsWithoutComplaint) {
    RegisterRenderComponents();
    const auto folder = AssetsRoot() / "Prefab" / "Models";
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    int models = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        // Template names are relative to the assets root and carry no extension: a file Crate.json
        // in this folder is loaded as "Prefab/Models/Crate".
        const std::string name = "Prefab/Models/" + entry.path().stem().string();
        // One sink per model, opened before the load, so the count below covers loading and
        // instantiating, and a failure names the right model.
        MemoryLogSink log;
        auto t = Template::Load(name);
        ASSERT_NE(t, nullptr) << name;
        GameObject* instance = t->Instantiate();
        EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0u) << name;
        // The search includes children, since a model may keep its meshes on parts below the root.
        auto renderers = instance->GetComponentsInChildren<MeshRenderer>();
        EXPECT_FALSE(renderers.empty()) << name;
        for (auto* r : renderers) {
            ASSERT_NE(r->mesh, nullptr) << name << ": " << r->gameObject().Path();
            EXPECT_GT(r->mesh->TriangleCount(), 0u) << name;
        }
        ++models;
    }
    // An empty folder would pass the loop without checking anything; this minimum catches that.
    EXPECT_GE(models, 8);
}

TEST_F(ModelContent, TheDemoHarbourHasACameraASunAndFewDistinctModels) {
    RegisterRenderComponents();
    auto t = Template::Load("Prefab/Models/HarbourDemo");
    ASSERT_NE(t, nullptr);
    GameObject* harbour = t->Instantiate();
    // The scene starts empty, so a main camera and light can only have come from the harbour just
    // instantiated.
    ASSERT_NE(Camera::Main(), nullptr);
    ASSERT_NE(Light::Main(), nullptr);
    // Copies of one model share its mesh, so the whole harbour is a handful of instanced draws.
    std::set<const Mesh*> meshes;
    for (auto* r : harbour->GetComponentsInChildren<MeshRenderer>())
        meshes.insert(r->mesh.get());
    // Mesh pointers are compared, not shapes. At least 30 renderers over at most 10 meshes means
    // three or more uses per mesh on average; equal meshes built separately would break the limit.
    EXPECT_LE(meshes.size(), 10u);
    EXPECT_GE(harbour->GetComponentsInChildren<MeshRenderer>().size(), 30u);
}
