/*
 * Fills small scenes and checks which models are drawn, in what order and in how many calls,
 * without looking at a pixel. Tests about order, culling or merging build a DrawList from a camera
 * and inspect its batches and instances. Tests about totals take a null renderer through
 * BeginFrame, a render call and EndFrame, and then read its Stats. Models reach both through the
 * live scene, not as arguments. A DrawList kept between Build calls remembers its merged static
 * mesh, so some tests reuse one list on purpose.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

/// A camera at (0, 2, -10) looking along +Z, and a few shared meshes and materials.
class Scenery : public ::testing::Test {
  protected:
    // The screen size is set before the camera is used, since the shape of the view decides what
    // is culled. Stone and glass differ only in the transparent flag.
    void SetUp() override {
        Camera::SetScreenSize({540, 960});
        GameObject* o = GameObject::Create("Camera");
        o->transform().SetPosition({0, 2, -10});
        camera = o->AddComponent<Camera>();
        box = std::make_shared<Mesh>(MeshBuilder::Box({0.5f, 0.5f, 0.5f}, Color::White()));
        hull = std::make_shared<Mesh>(
            MeshBuilder::Hull(2, 0.8f, 0.4f, 0.35f, 0.1f, 6, Color::White(), Color::White()));
        stone = std::make_shared<Material>();
        glass = std::make_shared<Material>();
        glass->transparent = true;
    }
    void TearDown() override { Scene::Instance().Clear(); }

    // Puts a model into the live scene, which is enough for it to be drawn. Mesh and material may
    // be null, as some tests need. The returned pointer belongs to the game object, so it must not
    // be used after the scene is cleared.
    MeshRenderer* Add(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, glm::vec3 at) {
        GameObject* o = GameObject::Create("Model");
        o->transform().SetPosition(at);
        auto* r = o->AddComponent<MeshRenderer>();
        r->mesh = std::move(mesh);
        r->material = std::move(material);
        return r;
    }

    Camera* camera = nullptr;
    std::shared_ptr<Mesh> box, hull;
    std::shared_ptr<Material> stone, glass;
};

} // namespace

TEST_F(Scenery, ModelsOfOneMeshAndMaterialDrawInOneCall) {
    // The integer division i / 10 gives the row and i % 10 the column, so the boxes form a 10 by
    // 10 grid. All of them must stay inside the view, because a culled one would lower the count
    // of 200.
    for (int i = 0; i < 100; ++i)
        Add(box, stone, {(i % 10) * 0.6f - 3, (i / 10) * 0.6f, 5});
    for (int i = 0; i < 50; ++i)
        Add(hull, stone, {(i % 10) * 0.6f - 3, 0, 8 + i / 10});
    // No material at all still draws, but it does not join the stone boxes. The three calls are
    // box with stone, hull with stone, and box without a material.
    for (int i = 0; i < 50; ++i)
        Add(box, nullptr, {(i % 10) * 0.6f - 3, -1, 6});
    auto renderer = CreateNullRenderer();
    renderer->BeginFrame({540, 960}, Color::Black());
    renderer->RenderScene();
    renderer->EndFrame();
    EXPECT_EQ(renderer->Stats().meshesDrawn, 200);
    EXPECT_EQ(renderer->Stats().meshDrawCalls, 3);
    // A box has 12 triangles, so the 150 boxes add 1800. Instancing lowers the calls, not the
    // triangles counted.
    EXPECT_EQ(renderer->Stats().triangles, 150 * box->TriangleCount() + 50 * hull->TriangleCount());
}

TEST_F(Scenery, TransparentModelsDrawLastFromBackToFront) {
    MeshRenderer* nearGlass = Add(box, glass, {0, 2, 0});
    MeshRenderer* farGlass = Add(box, glass, {0, 2, 20});
    Add(box, stone, {0, 2, 10});
    MeshRenderer* tinted = Add(box, stone, {0, 2, 5});
    tinted->color = Color{1, 1, 1, 0.5f}; // a see-through tint makes an opaque material blend

    DrawList list;
    list.Build(*camera);
    const auto& batches = list.Batches();
    // The two glass boxes share a mesh and a material but cannot share a call, because the tinted
    // box has to be drawn between them.
    ASSERT_EQ(batches.size(), 4u);
    EXPECT_FALSE(batches[0].transparent);
    for (size_t i = 1; i < 4; ++i)
        EXPECT_TRUE(batches[i].transparent);
    // Farthest first: the far glass (z 20), the tinted box (z 5), the near glass (z 0).
    EXPECT_EQ(list.Instances()[batches[1].firstInstance].model[3].z, 20.0f);
    // Column 3 of the matrix holds the translation, so model[3].z is the model's world z.
    EXPECT_EQ(list.Instances()[batches[2].firstInstance].model[3].z, 5.0f);
    EXPECT_EQ(list.Instances()[batches[3].firstInstance].model[3].z, 0.0f);

    // sortingOrder wins over distance.
    nearGlass->sortingOrder = -1;
    // With order -1 the near glass comes first among the transparent models, though by distance it
    // was last. Batch 0 is still the opaque box.
    list.Build(*camera);
    EXPECT_EQ(list.Instances()[list.Batches()[1].firstInstance].model[3].z, 0.0f);
    (void)farGlass;
}

TEST_F(Scenery, ALaterSortingOrderDrawsAnOpaqueModelAfterTheRest) {
    // The sea lies under everything: drawn last, it is shaded only where nothing stands over it. Its
    // material is older than the quay's, so by material alone it would draw first.
    auto sea = std::make_shared<Material>();
    auto quay = std::make_shared<Material>();
    MeshRenderer* water = Add(box, sea, {0, 2, 30});
    // The two quay boxes merge into one batch, so the expected list has three entries for four
    // models.
    Add(box, quay, {0, 2, 10});
    Add(box, quay, {1, 2, 12});
    Add(box, glass, {0, 2, 1});
    // With order 1 the sea moves behind the quay but stays ahead of the glass, whose order is 0:
    // opaque models come before transparent ones whatever their sorting order.
    for (int order : {0, 1}) {
        water->sortingOrder = order;
        DrawList list;
        list.Build(*camera);
        std::vector<const Material*> calls;
        for (const DrawBatch& b : list.Batches())
            calls.push_back(b.material);
        const std::vector<const Material*> expected =
            order == 0 ? std::vector<const Material*>{sea.get(), quay.get(), glass.get()}
                       : std::vector<const Material*>{quay.get(), sea.get(), glass.get()};
        EXPECT_EQ(calls, expected) << "sortingOrder " << order;
    }
}

TEST_F(Scenery, OnlyVisibleModelsOnTheCamerasLayersAreDrawn) {
    Add(box, stone, {0, 2, 5});
    Add(box, stone, {0, 2, -20}); // behind the camera
    Add(box, stone, {200, 2, 5}); // far to the side
    MeshRenderer* ui = Add(box, stone, {0, 2, 6});
    ui->gameObject().SetLayer(5);
    MeshRenderer* hidden = Add(box, stone, {0, 2, 7});
    hidden->gameObject().SetActive(false);
    Add(nullptr, stone, {0, 2, 5}); // no mesh: nothing to draw

    // Clears bit 5 alone, so the camera sees all layers but the one given to the ui box.
    camera->cullingMask = ~(1u << 5);
    DrawList list;
    list.Build(*camera);
    EXPECT_EQ(list.Instances().size(), 1u);
    // Only the box behind the camera and the one far to the side count as culled. Models left out
    // by layer, by being inactive or by having no mesh are not counted.
    EXPECT_EQ(list.Culled(), 2);
    camera->cullingMask = ~0u;
    list.Build(*camera);
    EXPECT_EQ(list.Instances().size(), 2u);
}

TEST_F(Scenery, StaticModelsOfOneMaterialMergeIntoOneCall) {
    // Fifty stones of fifty different sizes: no two share a mesh, so only merging can batch them.
    std::vector<MeshRenderer*> stones;
    for (int i = 0; i < 50; ++i) {
        // Widths run from 0.2 to 0.69, and each stone gets a mesh object of its own, so instancing
        // has nothing to share.
        auto mesh = std::make_shared<Mesh>(MeshBuilder::Box({0.2f + i * 0.01f, 0.3f, 0.4f}, Color::White()));
        MeshRenderer* r = Add(mesh, stone, {(i % 10) * 0.6f - 3, (i / 10) * 0.6f, 5});
        r->isStatic = true;
        stones.push_back(r);
    }
    stones[7]->color = Color{1, 0, 0, 1};
    Add(box, stone, {0, 0, 6}); // a moving model of the same material stays on its own
    DrawList list;
    list.Build(*camera);
    ASSERT_EQ(list.Batches().size(), 2u);
    // Drawn counts models, not batches: 50 stones in the merged mesh and one moving box.
    EXPECT_EQ(list.Drawn(), 51);
    EXPECT_EQ(list.StaticRebuilds(), 1);
    const Mesh* merged = nullptr;
    // The merged mesh is found by its size, 600 triangles, so the test does not depend on which of
    // the two batches comes first.
    for (const auto& b : list.Batches())
        if (b.mesh->TriangleCount() == 50 * 12) merged = b.mesh;
    ASSERT_NE(merged, nullptr);
    // The tint of stone 7 is baked into its vertices: twelve red triangles.
    EXPECT_EQ(std::count_if(merged->vertices.begin(), merged->vertices.end(),
                            [](const MeshVertex& v) { return v.Color() == glm::vec4(1, 0, 0, 1); }),
              36);

    // A still scene merges once; moving, hiding or retinting a stone merges again.
    list.Build(*camera);
    // The counter runs on over the life of the list, so an unchanged 1 means that the second Build
    // reused the merged mesh.
    EXPECT_EQ(list.StaticRebuilds(), 1);
    stones[3]->transform().SetPosition({0, 3, 5});
    list.Build(*camera);
    EXPECT_EQ(list.StaticRebuilds(), 2);
    stones[4]->gameObject().SetActive(false);
    list.Build(*camera);
    EXPECT_EQ(list.StaticRebuilds(), 3);
    // 49 stones are left in the merged mesh, plus the moving box.
    EXPECT_EQ(list.Drawn(), 50);

    // Out of view as a whole: culled as a whole.
    camera->transform().SetEulerAngles({0, 180, 0});
    // Turned by 180 degrees, the camera looks along -Z and everything stands behind it. The merged
    // mesh adds its 49 stones to the count, not 1, and the moving box makes 50.
    list.Build(*camera);
    EXPECT_EQ(list.Culled(), 50);
}

TEST_F(Scenery, TheNullRendererCountsTheInterfaceToo) {
    auto renderer = CreateNullRenderer();
    Batch2D ui;
    ui.Begin({540, 960});
    for (int i = 0; i < 300; ++i)
        ui.DrawRect({float(i % 20) * 20, float(i / 20) * 20, 18, 18}, Color::White());
    TextStyle style;
    // The text goes into the same batch as the rectangles. "Level 12" has eight characters, but
    // the space needs no quad, which gives the 7 added below.
    TextRenderer::Get().Draw(ui, "Level 12", style, {0, 400, 300, 40});
    renderer->BeginFrame({540, 960}, Color::Black());
    renderer->RenderBatch(ui);
    renderer->EndFrame();
    EXPECT_EQ(renderer->Stats().uiDrawCalls, 1); // the quads and the text, the glyph page bound beside
    EXPECT_EQ(renderer->Stats().uiQuads, 300 + 7);
    EXPECT_EQ(renderer->Stats().drawCalls, 1);
    Image image;
    // The null renderer produces no picture, so reading one back reports failure.
    EXPECT_FALSE(renderer->ReadPixels(image));
}

TEST_F(Scenery, AnOverlayCameraDrawsOnlyAfterTheSceneAndNeverStandsForTheMainView) {
    // The world camera leaves layer 5 out and the stage camera below sees nothing else, so each of
    // the two boxes belongs to exactly one view.
    camera->cullingMask = ~(1u << 5);
    Add(box, stone, {0, 2, 5});
    MeshRenderer* shown = Add(box, stone, {0, 2, 6});
    shown->gameObject().SetLayer(5);
    GameObject* o = GameObject::Create("StageCamera");
    o->transform().SetPosition({0, 2, -10});
    auto* stage = o->AddComponent<Camera>();
    stage->overlay = true;
    stage->depth = -5;
    stage->cullingMask = 1u << 5;
    EXPECT_EQ(Camera::Main(), camera) << "the overlay draws first by depth, yet the world's camera is main";

    auto renderer = CreateNullRenderer();
    renderer->BeginFrame({540, 960}, Color::Black());
    renderer->RenderScene();
    EXPECT_EQ(renderer->Stats().meshesDrawn, 0) << "nothing counted before the frame ends";
    renderer->EndFrame();
    EXPECT_EQ(renderer->Stats().meshesDrawn, 1) << "the scene leaves the overlay's model out";

    // A new frame starts the statistics afresh: the count below is 1 for the overlay alone, not 2
    // with the scene's model added.
    renderer->BeginFrame({540, 960}, Color::Black());
    EXPECT_TRUE(renderer->RenderOverlays());
    renderer->EndFrame();
    EXPECT_EQ(renderer->Stats().meshesDrawn, 1) << "the overlay draws its layer alone";
    stage->gameObject().SetActive(false);
    // The return value tells whether an overlay camera was there to draw; with the only one
    // inactive it is false.
    EXPECT_FALSE(renderer->RenderOverlays());
}
