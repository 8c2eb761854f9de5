/*
 * Generates meshes in code or from JSON and checks their geometry, their sharing and their life
 * inside renderers. The shape tests lean on one helper that compares winding with normals, then
 * check bounds and triangle counts worked out by hand. The JSON tests rely on equal descriptions
 * giving the same mesh pointer, which is also what lets template instances share a mesh. The
 * cache, the vertex data switch and the list of active renderers are shared by the whole process,
 * so tests that change them put them back.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

using namespace engine;
using nlohmann::json;

namespace {

/// Every triangle a, b, c has cross(b - a, c - a) pointing out of the shape (the side culling keeps), and
/// that is its vertices' normal. For a convex shape, "outside" is away from the centre.
void ExpectOutwardFaces(const Mesh& mesh, const char* name, bool convex) {
    // A failed ASSERT in a helper returns from the helper alone; the calling test goes on with its
    // next shape.
    ASSERT_FALSE(mesh.indices.empty()) << name;
    ASSERT_EQ(mesh.indices.size() % 3, 0u) << name;
    // The centre of the bounds stands in for a point inside the shape, which holds for convex
    // shapes; others pass convex as false and get only the winding check.
    const glm::vec3 centre = mesh.GetBounds().Center();
    for (size_t t = 0; t < mesh.indices.size(); t += 3) {
        const MeshVertex& a = mesh.vertices[mesh.indices[t]];
        const MeshVertex& b = mesh.vertices[mesh.indices[t + 1]];
        const MeshVertex& c = mesh.vertices[mesh.indices[t + 2]];
        // Swapping two indices of a triangle flips this vector, so a wrong winding shows up as a
        // dot product near -1 in the next check.
        const glm::vec3 n = glm::normalize(glm::cross(b.position - a.position, c.position - a.position));
        // Both vectors have unit length, so 0.999 allows about 2.6 degrees between the face and
        // its stored normal. Smoothed normals on a box would fail here.
        ASSERT_GT(glm::dot(n, a.Normal()), 0.999f) << name << " triangle " << t / 3;
        if (convex) {
            const glm::vec3 mid = (a.position + b.position + c.position) / 3.0f;
            ASSERT_GT(glm::dot(n, mid - centre), 0.0f) << name << " triangle " << t / 3 << " faces inwards";
        }
    }
}

} // namespace

TEST(MeshBuilder, ShapesAreClosedFlatShadedAndFaceOutwards) {
    const Mesh box = MeshBuilder::Box({2, 1, 4}, Color::White(), Color{0, 1, 0, 1});
    ExpectOutwardFaces(box, "box", true);
    EXPECT_EQ(box.TriangleCount(), 12u);
    EXPECT_EQ(box.GetBounds().Size(), glm::vec3(2, 1, 4));
    // The top face alone takes the top colour.
    for (const auto& v : box.vertices)
        EXPECT_EQ(v.Color().g == 1.0f && v.Color().r == 0.0f, v.Normal().y > 0.5f);

    ExpectOutwardFaces(MeshBuilder::Cylinder(0.5f, 0.5f, 2, 10, Color::White()), "cylinder", true);
    // A top radius of 0 makes a cone. Its side must not contain zero-area triangles at the tip:
    // their cross product is zero, normalizing it gives NaN, and the comparison fails.
    ExpectOutwardFaces(MeshBuilder::Cylinder(0.5f, 0.0f, 2, 10, Color::White()), "cone", true);
    const Mesh hull = MeshBuilder::Hull(3, 1, 0.5f, 0.4f, 0.0f, 8, Color::White(), Color::White());
    ExpectOutwardFaces(hull, "hull", true);
    EXPECT_NEAR(hull.GetBounds().Size().z, 3.0f, 1e-4f);
    EXPECT_NEAR(hull.GetBounds().min.y, 0.0f, 1e-4f);
    EXPECT_NEAR(hull.GetBounds().Size().x, 1.0f, 1e-4f);

    // Four by two cells of two triangles each make the 16 expected below. A plane is flat, so its
    // triangles' midpoints lie level with the centre and the outward test would have nothing to
    // measure.
    const Mesh plane = MeshBuilder::Plane({4, 2}, {4, 2}, {2, 1}, Color::White());
    ExpectOutwardFaces(plane, "plane", false);
    EXPECT_EQ(plane.TriangleCount(), 16u);
    for (const auto& v : plane.vertices)
        EXPECT_GT(v.Normal().y, 0.999f);
}

TEST(MeshBuilder, ExtrusionFollowsItsPath) {
    // A square tube along an L-shaped path.
    const std::vector<glm::vec2> square{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    // The first flag closes the profile, the second caps the ends. Four sides of two triangles
    // plus two caps of four triangles give 16.
    const Mesh tube = MeshBuilder::Extrude(square, {{0, 0, 0}, {0, 0, 10}}, true, true, Color::White());
    ExpectOutwardFaces(tube, "straight tube", true);
    EXPECT_NEAR(tube.GetBounds().Size().z, 10.0f, 1e-4f);
    EXPECT_NEAR(tube.GetBounds().Size().x, 1.0f, 1e-4f);
    EXPECT_EQ(tube.TriangleCount(), 4u * 2 + 2 * 4);

    // Two path segments with four sides of two triangles each give 16 again, this time with no
    // caps. The last ring must stand square to the final segment, or its corners would reach past
    // x = 10.
    const Mesh bent =
        MeshBuilder::Extrude(square, {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}}, true, false, Color::White());
    EXPECT_NEAR(bent.GetBounds().max.x, 10.0f, 0.01f);
    EXPECT_EQ(bent.TriangleCount(), 2u * 4 * 2);
    // An open profile (a canal's U) has no faces between its last and first points.
    const Mesh channel = MeshBuilder::Extrude({{-1, 1}, {-1, 0}, {1, 0}, {1, 1}}, {{0, 0, 0}, {0, 0, 5}},
                                              false, true, Color::White());
    // Four profile points leave three strips of two triangles. The cap flag is true here, yet an
    // open profile gets no caps, so the count stays at 6.
    EXPECT_EQ(channel.TriangleCount(), 3u * 2);
}

TEST(MeshBuilder, DescriptionsBuildSharedMeshesAndReportBadOnes) {
    const json box = {{"shape", "box"}, {"size", {1, 2, 3}}, {"color", "#8a6d3b"}};
    auto a = MeshBuilder::FromJson(box, "Crate");
    auto b = MeshBuilder::FromJson(box, "Crate");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->GetBounds().Size(), glm::vec3(1, 2, 3));

    // The second part is a cone of height 1 centred at y = 1.5, so its tip is at 2.0, while the
    // first cylinder ends at 1.0. The bounds below therefore prove that the part's position was
    // applied. The third part is skipped with a warning and does not spoil the group.
    const json group = {{"shape", "group"},
                        {"parts",
                         {{{"shape", "cylinder"}, {"radius", 0.3}, {"height", 2}},
                          {{"shape", "cylinder"},
                           {"radius", 0.4},
                           {"radiusTop", 0},
                           {"height", 1},
                           {"position", {0, 1.5, 0}}},
                          {{"shape", "nonsense"}}}}};
    MemoryLogSink log;
    auto tower = MeshBuilder::FromJson(group, "Tower");
    ASSERT_NE(tower, nullptr);
    EXPECT_NEAR(tower->GetBounds().max.y, 2.0f, 1e-4f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "unknown shape \"nonsense\""));

    // A failed description gives null, unlike a bad material, which falls back to defaults. The
    // group near the end has no usable part at all, so it fails as a whole.
    const json bad[] = {
        {{"shape", "box"}, {"size", {1, -2, 3}}},
        {{"shape", "cylinder"}, {"segments", 2}},
        {{"shape", "extrude"}, {"profile", {{0, 0}}}, {"path", {{0, 0, 0}, {0, 0, 1}}}},
        {{"shape", "hull"}, {"length", 0}},
        {{"shape", "plane"}, {"size", "big"}},
        {{"shape", {{"kind", "box"}}}}, // fields of the wrong kind read as missing, never thrown
        {{"shape", "group"}, {"parts", {{{"shape", json::array()}}}}},
        json::array({1, 2}),
    };
    for (const json& d : bad) {
        // Without clearing, the warning of an earlier case would satisfy the check for this one.
        log.Clear();
        EXPECT_EQ(MeshBuilder::FromJson(d, "Quay"), nullptr) << d.dump();
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Mesh of Quay")) << d.dump();
    }
}

TEST(MeshRenderer, TemplatesCarryMeshesAndMaterials) {
    // The template names its component by the string "MeshRenderer", so the type has to be
    // registered before the template is read.
    RegisterRenderComponents();
    const json boat = json::parse(R"({
        "name": "Boat",
        "components": [{"type": "MeshRenderer",
                        "mesh": {"shape": "hull", "length": 2, "beam": 0.8, "depth": 0.4},
                        "material": {"color": "#ffffffcc", "uvScroll": [0.1, 0]},
                        "color": "#ff8800", "sortingOrder": 3}]})");
    auto t = Template::FromJson("Prefab/Boat", boat);
    ASSERT_NE(t, nullptr);
    GameObject* one = t->Instantiate();
    GameObject* two = t->Instantiate();
    auto* r1 = one->GetComponent<MeshRenderer>();
    auto* r2 = two->GetComponent<MeshRenderer>();
    ASSERT_NE(r1, nullptr);
    ASSERT_NE(r2, nullptr);
    EXPECT_NE(r1, r2);
    EXPECT_EQ(r1->mesh, r2->mesh); // one mesh for every boat: they draw instanced
    EXPECT_EQ(r1->material, r2->material);
    // Hex 88 is 136, hence 136/255 for green. In the material's colour, cc is 204, and 204/255
    // gives the alpha of 0.8 checked below.
    EXPECT_EQ(r1->color, (Color{1, 136 / 255.0f, 0, 1}));
    EXPECT_EQ(r1->sortingOrder, 3);
    EXPECT_FLOAT_EQ(r1->material->color.a, 0.8f);
    EXPECT_EQ(r1->material->uvScroll, glm::vec2(0.1f, 0));
    // Counts over the whole process, so it holds only if earlier tests left no renderer behind.
    EXPECT_EQ(MeshRenderer::Active().size(), 2u);

    // A copy of a live boat is a third renderer of its own; removing the original leaves both others drawn.
    GameObject* three = GameObject::Instantiate(*one);
    auto* r3 = three->GetComponent<MeshRenderer>();
    ASSERT_EQ(MeshRenderer::Active().size(), 3u);
    EXPECT_EQ(r3->mesh, r1->mesh);
    // The list is read after CollectDestroyed, once the destroyed boat has been swept out of the
    // scene.
    one->Destroy();
    Scene::Instance().CollectDestroyed();
    ASSERT_EQ(MeshRenderer::Active().size(), 2u);
    EXPECT_NE(std::find(MeshRenderer::Active().begin(), MeshRenderer::Active().end(), r2),
              MeshRenderer::Active().end());
    EXPECT_NE(std::find(MeshRenderer::Active().begin(), MeshRenderer::Active().end(), r3),
              MeshRenderer::Active().end());
    // Deactivating takes a renderer off the active list without destroying it, so only the second
    // boat remains.
    three->SetActive(false);
    ASSERT_EQ(MeshRenderer::Active().size(), 1u);
    EXPECT_EQ(MeshRenderer::Active()[0], r2);
    // This test has no fixture to tidy up, so it empties the scene itself; the boats would
    // otherwise be counted by later tests.
    Scene::Instance().Clear();
    EXPECT_TRUE(MeshRenderer::Active().empty());
}

TEST(MeshBuilderTest, AProcessThatNeverDrawsKeepsBoundsButNotTriangles) {
    const nlohmann::json crate = nlohmann::json::parse(R"({"shape": "box", "size": [2, 4, 6]})");
    // The switch is global. It is restored right after the one build and before the first ASSERT,
    // since a failure there returns early and would leave later tests with meshes that have no
    // triangles.
    MeshBuilder::SetKeepVertexData(false);
    auto bare = MeshBuilder::FromJson(crate, "Crate");
    MeshBuilder::SetKeepVertexData(true);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->vertices.capacity(), 0u) << "the triangles' storage must be given back, not just emptied";
    EXPECT_EQ(bare->indices.capacity(), 0u);
    EXPECT_EQ(bare->GetBounds().Size(), glm::vec3(2, 4, 6)) << "taps still need the model's box";

    // The stripped mesh was built from this same description, so a cached copy could be handed out
    // again with its triangles gone. Clearing the cache forces a real rebuild.
    MeshBuilder::ClearCache();
    auto drawn = MeshBuilder::FromJson(crate, "Crate");
    EXPECT_EQ(drawn->TriangleCount(), 12u);
}
