// Templates baked at build time: read back as the very tree their JSON gives, and ignored once the JSON
// has changed or the baked file is damaged.
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/BakedMeshes.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/TemplateBaker.h"
#include "engine/scene/BakedTemplate.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

void Write(const fs::path& file, const std::string& content) {
    // Parent folders are made here, so tests can name a nested path in an empty folder.
    fs::create_directories(file.parent_path());
    // The stream is a temporary, closed at the end of the statement, so the content is on disk
    // before the next line reads it. Binary mode keeps the bytes exact.
    std::ofstream(file, std::ios::binary) << content;
}

/// Whether two meshes are the same shape to the renderer: name, box and every vertex and index.
::testing::AssertionResult SameMesh(const Mesh* a, const Mesh* b) {
    // Two missing meshes count as the same; only one missing is a difference.
    if (a == nullptr || b == nullptr) return (a == b) ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "one mesh is missing";
    if (a->name != b->name) return ::testing::AssertionFailure() << a->name << " / " << b->name;
    if (a->GetBounds().min != b->GetBounds().min || a->GetBounds().max != b->GetBounds().max)
        return ::testing::AssertionFailure() << a->name << ": bounds differ";
    if (a->vertices.size() != b->vertices.size() || a->indices != b->indices)
        return ::testing::AssertionFailure() << a->name << ": " << a->vertices.size() << " / " << b->vertices.size() << " vertices";
    // A byte comparison is stricter than comparing numbers, as 0.0 and -0.0 differ here. The sizes
    // are already known to match, and an empty mesh is skipped because its data pointer may be
    // null.
    if (!a->vertices.empty() && std::memcmp(a->vertices.data(), b->vertices.data(), a->vertices.size() * sizeof(MeshVertex)) != 0)
        return ::testing::AssertionFailure() << a->name << ": vertices differ";
    return ::testing::AssertionSuccess();
}

/// Compares two prototype trees node by node; the first difference names the node.
::testing::AssertionResult SameTree(const GameObject& a, const GameObject& b) {
    const std::string at = a.Path();
    if (a.Name() != b.Name() || a.ActiveSelf() != b.ActiveSelf() || a.Layer() != b.Layer())
        return ::testing::AssertionFailure() << at << ": name, flag or layer";
    const Transform& ta = a.transform();
    const Transform& tb = b.transform();
    // Compared without tolerance: the baked form has to give back the same numbers as the JSON,
    // not close ones.
    if (ta.LocalPosition() != tb.LocalPosition() || ta.LocalRotation() != tb.LocalRotation() || ta.LocalScale() != tb.LocalScale())
        return ::testing::AssertionFailure() << at << ": placement";
    // Checked before the loops below, which use one index for both trees.
    if (a.ComponentCount() != b.ComponentCount() || a.ChildCount() != b.ChildCount())
        return ::testing::AssertionFailure() << at << ": components or children";
    for (int i = 0; i < a.ComponentCount(); ++i) {
        const Component* ca = a.GetComponentAt(i);
        const Component* cb = b.GetComponentAt(i);
        const std::string* na = ComponentRegistry::Instance().TypeNameOf(*ca);
        const std::string* nb = ComponentRegistry::Instance().TypeNameOf(*cb);
        // A component without a registered name matches only another without one; when both have
        // names, the names must agree.
        if ((na == nullptr) != (nb == nullptr) || (na && *na != *nb)) return ::testing::AssertionFailure() << at << ": component " << i;
        if (const auto* ma = dynamic_cast<const MeshRenderer*>(ca)) {
            const auto* mb = dynamic_cast<const MeshRenderer*>(cb);
            // Compared by content, because the two loads may hold separate mesh objects for the
            // same shape.
            if (auto same = SameMesh(ma->mesh.get(), mb->mesh.get()); !same) return same << " at " << at;
            if (ma->material != mb->material || ma->isStatic != mb->isStatic || ma->sortingOrder != mb->sortingOrder)
                return ::testing::AssertionFailure() << at << ": renderer settings";
        }
    }
    // Goes down depth first and hands the first failure straight up, so the message names the
    // deepest node where the trees part.
    for (int i = 0; i < a.ChildCount(); ++i)
        if (auto same = SameTree(*a.GetChild(i), *b.GetChild(i)); !same) return same;
    return ::testing::AssertionSuccess();
}

// The asset roots, the baked mesh table and the scene are shared by the process; TearDown puts
// them back so each test starts from the defaults.
class BakedTemplateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Templates name their components by type, and "MeshRenderer" is only known once it is
        // registered.
        RegisterRenderComponents();
    }
    /// A baked folder at `base` with two meshes: entry 0 `box`, entry 1 `hull`.
    bool BakeBoxAndHull(const fs::path& base) {
        fs::remove_all(base);
        fs::create_directories(base);
        box = std::make_shared<const Mesh>(MeshBuilder::Box({2, 4, 6}, Color::White()));
        hull = std::make_shared<const Mesh>(MeshBuilder::Hull(10, 3, 1, 0.35f, 0.1f, 6, Color::White(), Color::White()));
        // The position in this list is the number the tests later pass to BakedMeshes::Get.
        if (!BakedMeshes::Write(base / BakedMeshes::kFile, {box, hull})) return false;
        // Set only after the file is written; from here on Get looks for its table in this folder.
        SetBakedRoot(base);
        return true;
    }
    std::shared_ptr<const Mesh> box, hull;
    void TearDown() override {
        SetAssetsRoot({});
        SetBakedRoot({});
        // Drops the table already read, which would otherwise answer for the next test's file.
        BakedMeshes::Forget();
        Scene::Instance().Clear();
    }
};

} // namespace

TEST_F(BakedTemplateTest, EveryTemplateTheBuildBakedReadsAsItsJson) {
    // Read before anything sets a root, so this is the folder the build itself filled.
    const fs::path baked = BakedRoot();
    ASSERT_FALSE(baked.empty()) << "the build bakes the templates into baked/ beside the programs";
    int compared = 0;
    for (auto it = fs::recursive_directory_iterator(baked); it != fs::recursive_directory_iterator(); ++it) {
        if (it->path().extension() != BakedTemplate::kExtension) continue;
        // Turns a file path into the name Load expects: Prefab/Crate.tpl under the baked folder
        // becomes "Prefab/Crate".
        const std::string name = fs::relative(it->path(), baked).replace_extension().generic_string();
        // Set again in every round, because the round before ended with baked forms disabled.
        SetBakedRoot(baked);
        MemoryLogSink bakedLog;
        auto fromBaked = Template::Load(name);
        // From here the same name has to be built from its JSON, giving the second tree to
        // compare.
        DisableBaked(true);
        MemoryLogSink jsonLog;
        auto fromJson = Template::Load(name);
        ASSERT_NE(fromBaked, nullptr) << name;
        ASSERT_NE(fromJson, nullptr) << name;
        // Falling back to the JSON would give an equal tree and pass the comparison, so the log is
        // what shows that the baked form was really used.
        EXPECT_FALSE(bakedLog.Contains("baked")) << name << " was not read from its baked form";
        EXPECT_TRUE(SameTree(fromBaked->Root(), fromJson->Root())) << name;
        ++compared;
    }
    // The three harbour models, the fishing ground, the tower, the paths and every window.
    EXPECT_GE(compared, 100);
}

TEST_F(BakedTemplateTest, AnEditedOrDamagedBakedFormGivesWayToTheJson) {
    const fs::path base = fs::temp_directory_path() / ("harbour-baked-" + std::to_string(::getpid()));
    fs::remove_all(base);
    const std::string crate = R"({"name": "Crate", "children": [{"name": "Box", "position": [1, 2, 3],
        "components": [{"type": "MeshRenderer", "mesh": {"shape": "box", "size": [1, 2, 3], "color": "#aa8844"}}]}]})";
    // The name "Prefab/Crate" is looked up as Prefab/Crate.json under the assets root and as
    // Prefab/Crate.tpl under the baked one.
    Write(base / "assets/Prefab/Crate.json", crate);
    SetAssetsRoot(base / "assets");
    SetBakedRoot(base / "baked");
    TemplateBaker baker;
    ASSERT_TRUE(baker.Bake("Prefab/Crate", crate, base / "baked"));
    // A description that does not build is left to the JSON, which reports it at run time.
    EXPECT_FALSE(baker.Bake("Prefab/Bad", R"({"components": [{"type": "MeshRenderer", "mesh": {"shape": "star"}}]})", base / "baked"));
    EXPECT_FALSE(baker.Bake("Prefab/Text", "not json", base / "baked"));
    // Bake is called once for each template and Finish once at the end, when the meshes gathered
    // from all of them are known.
    ASSERT_TRUE(baker.Finish(base / "baked"));
    // One box from Crate; the two descriptions that failed add nothing to the table.
    EXPECT_EQ(baker.MeshCount(), 1u);
    EXPECT_FALSE(fs::exists(base / "baked/Prefab/Bad.tpl"));

    auto baked = Template::Load("Prefab/Crate");
    ASSERT_NE(baked, nullptr);
    const auto* renderer = baked->Root().Find("Box")->GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    // Built from the same description as the crate's box. A different object with equal content,
    // as the next two checks require, can only have come from the file.
    const auto built = MeshBuilder::FromJson(nlohmann::json::parse(R"({"shape": "box", "size": [1, 2, 3], "color": "#aa8844"})"), "test");
    EXPECT_NE(renderer->mesh, built) << "the mesh came from the baked table, not from its description";
    EXPECT_TRUE(SameMesh(renderer->mesh.get(), built.get()));

    // The baked form of this text, with a tree that shows it was read.
    nlohmann::json marked = nlohmann::json::parse(crate);
    marked["name"] = "FromBaked";
    // The text and the tree are passed separately: the text is what a later load checks the JSON
    // against, the tree is what it gets. Giving them different names makes the source of a load
    // visible.
    const auto markedBytes = BakedTemplate::Bake("Prefab/Crate", crate, marked);
    ASSERT_TRUE(markedBytes);
    ASSERT_TRUE(BakedTemplate::WriteFile(base / "baked/Prefab/Crate.tpl", *markedBytes));
    EXPECT_EQ(Template::Load("Prefab/Crate")->Root().Name(), "FromBaked");

    {
        // The JSON was edited after the build: it is read as it now stands.
        Write(base / "assets/Prefab/Crate.json", R"({"name": "Edited"})");
        MemoryLogSink log;
        // Neither "FromBaked" nor the earlier "Crate" may appear, so the load has to look at the
        // files again.
        EXPECT_EQ(Template::Load("Prefab/Crate")->Root().Name(), "Edited");
        EXPECT_TRUE(log.Contains(LogLevel::Info, "changed since it was baked"));
    }
    {
        // A baked file cut short, or not a baked file at all.
        Write(base / "assets/Prefab/Crate.json", crate);
        // The matching JSON and the full bytes are put back first, so the missing 3 bytes are the
        // only reason left to refuse the baked form.
        ASSERT_TRUE(BakedTemplate::WriteFile(base / "baked/Prefab/Crate.tpl", *markedBytes));
        fs::resize_file(base / "baked/Prefab/Crate.tpl", fs::file_size(base / "baked/Prefab/Crate.tpl") - 3);
        MemoryLogSink log;
        EXPECT_EQ(Template::Load("Prefab/Crate")->Root().Name(), "Crate");
        EXPECT_TRUE(log.Contains(LogLevel::Error, "its baked form is damaged"));
        Write(base / "baked/Prefab/Crate.tpl", "HBTPL00");
        EXPECT_EQ(Template::Load("Prefab/Crate")->Root().Name(), "Crate");
        // The cut file was logged as an Error in this same sink, so the Warning level is what ties
        // this message to the second file.
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "damaged"));
    }
    fs::remove_all(base);
}

TEST_F(BakedTemplateTest, BakedMeshesReadBackWithOrWithoutTheirTriangles) {
    const fs::path base = fs::temp_directory_path() / ("harbour-bakedmesh-" + std::to_string(::getpid()));
    ASSERT_TRUE(BakeBoxAndHull(base));
    auto second = BakedMeshes::Get(1, true);
    EXPECT_TRUE(SameMesh(second.get(), hull.get()));
    EXPECT_EQ(BakedMeshes::Get(1, true), second) << "read once, then shared";
    {
        MemoryLogSink log;
        // Entries 0 and 1 exist, so 2 is the first number past the end; it gives null and a
        // warning.
        EXPECT_EQ(BakedMeshes::Get(2, true), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "no mesh 2"));
    }
    // A game that never draws keeps the box for taps and nothing else.
    auto bare = BakedMeshes::Get(0, false);
    ASSERT_NE(bare, nullptr);
    EXPECT_TRUE(bare->vertices.empty());
    EXPECT_EQ(bare->GetBounds().min, box->GetBounds().min);
    EXPECT_EQ(bare->GetBounds().max, box->GetBounds().max);

    // The table must be forgotten before the file is replaced, or Get would answer from what it
    // has already read.
    BakedMeshes::Forget();
    Write(base / BakedMeshes::kFile, "HBMSH001");
    MemoryLogSink log;
    EXPECT_EQ(BakedMeshes::Get(0, true), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "missing or damaged"));
    fs::remove_all(base);
}

TEST_F(BakedTemplateTest, ABakedMeshLetsItsTrianglesGoAndReadsThemAgainWhenAsked) {
    const fs::path base = fs::temp_directory_path() / ("harbour-bakedrelease-" + std::to_string(::getpid()));
    ASSERT_TRUE(BakeBoxAndHull(base));
    auto baked = BakedMeshes::Get(1, true);
    ASSERT_NE(baked, nullptr);
    // Kept to show that letting triangles go does not count as a change to the mesh; a new version
    // would call for another upload.
    const uint64_t version = baked->Version();

    baked->ReleaseTriangles();
    // Capacity is checked and not size, because clearing a vector empties it but keeps its memory.
    EXPECT_EQ(baked->vertices.capacity(), 0u) << "the memory is given back";
    EXPECT_EQ(baked->TriangleCount(), hull->TriangleCount()) << "still counted as drawn";
    EXPECT_EQ(baked->Version(), version) << "the GPU's copy stays good";
    // Copied while the triangles are gone, so the copy has to fetch them from the baked file and
    // must not come out empty.
    const Mesh copy = *baked;
    EXPECT_TRUE(SameMesh(&copy, hull.get())) << "a copy takes the triangles, read again";
    // Triangles() is the way to reach the vertices after a release: it reads them back first,
    // where the vertices field alone may be empty.
    EXPECT_TRUE(SameMesh(&baked->Triangles(), hull.get()));

    // A mesh made in memory has nowhere to read them from again: it keeps them.
    box->ReleaseTriangles();
    // Six faces of two triangles with three vertices each: 6 x 2 x 3 = 36, all still there.
    EXPECT_EQ(box->vertices.size(), 36u);
    // A game that never draws has none to let go.
    auto bare = BakedMeshes::Get(0, false);
    bare->ReleaseTriangles();
    // A released mesh still reports its count, as checked above; this one was read without
    // triangles and so reports none, and Triangles() does not fetch them either.
    EXPECT_EQ(bare->TriangleCount(), 0u);
    EXPECT_TRUE(bare->Triangles().vertices.empty());

    // The file damaged after the mesh let its triangles go: an empty mesh, drawn as nothing.
    baked->ReleaseTriangles();
    // The mesh itself lives on through the shared pointer; only the table is dropped, so the next
    // read has to open the replaced file.
    BakedMeshes::Forget();
    Write(base / BakedMeshes::kFile, "HBMSH001");
    {
        MemoryLogSink log;
        // Triangles() returns a reference, so a failed read must still give a mesh, with no
        // vertices in it.
        EXPECT_TRUE(baked->Triangles().vertices.empty());
    }
    fs::remove_all(base);
}

