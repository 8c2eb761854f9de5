/*
 * Checks how a resource name becomes a file: it is looked up under one assets root according to
 * the kind asked for, refused with a warning if it would lead outside, and parsed JSON is kept by
 * name until the cache is cleared. The fixture builds a throwaway folder for each test and points
 * the engine's root at it, a setting shared by the whole process, so it has to be undone
 * afterwards. The last test does without the fixture because it checks where the root comes from
 * when none is set.
 */
#include "engine/assets/Assets.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;
using engine::AssetKind;
using namespace std::string_literals;

// Parent folders come first because an output stream does not create them. Binary mode keeps the
// bytes as given, and the temporary stream closes at the end of its statement, so the file is
// complete on return.
void Write(const fs::path& file, const std::string& content) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

// A small assets folder of its own, with a secret file next to it that no name may reach.
class AssetsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and test name keep tests that run at the same time out of each other's
        // folders.
        base =
            fs::temp_directory_path() / ("harbour-assets-" + std::to_string(::getpid()) + "-" + info->name());
        // Leftovers of a crashed run with the same id would make the symlink calls below throw,
        // since a link cannot replace an existing name.
        fs::remove_all(base);
        root = base / "assets";
        // Two files share one stem, so the lookup has to choose: the .tsv is expected before the
        // .txt.
        Write(root / "refdata/floor.tsv", "tsv wins");
        Write(root / "refdata/floor.txt", "txt loses");
        Write(root / "refdata/notes.txt", "notes");
        Write(root / "ui/Win_LoadingWindow.json", R"({"name": "Root"})");
        // The s suffix keeps the length, so the zero byte and the two after it are written; a
        // plain literal would end at "OggS".
        Write(root / "Sound/click.ogg", "OggS\0\x01\x02"s);
        Write(root / "Atlas/UI.json", "{}");
        Write(root / "Atlas/UI.png", "png");
        Write(root / "Atlas/Lonely.json", "{}");
        Write(root / "fonts/Main.ttf", "font");
        Write(base / "secret.txt", "the player's secret");
        Write(base / "outside/secret.txt", "more secrets");
        // Both links have harmless names and only lead outside once followed, so checking the text
        // of a name is not enough to catch them.
        fs::create_symlink(base / "secret.txt", root / "refdata/leak.txt");
        fs::create_directory_symlink(base / "outside", root / "linked");
        fs::create_symlink(root / "refdata/notes.txt", root / "refdata/alias.txt");
        engine::SetAssetsRoot(root);
    }
    void TearDown() override {
        // An empty path drops the override, so later tests do not look in the deleted folder.
        engine::SetAssetsRoot({});
        fs::remove_all(base);
    }

    fs::path base;
    fs::path root;
};

TEST_F(AssetsTest, NamesWithoutExtensionFindTheFileOfTheirKind) {
    EXPECT_EQ(engine::LoadText("refdata/floor"), "tsv wins");
    EXPECT_EQ(engine::LoadText("refdata/notes"), "notes");
    // The expected path is made canonical because the temporary folder may itself be reached
    // through a link.
    EXPECT_EQ(engine::ResolvePath("ui/Win_LoadingWindow", AssetKind::Template),
              fs::canonical(root / "ui/Win_LoadingWindow.json"));
    EXPECT_EQ(engine::LoadBinary("Sound/click", AssetKind::Sound),
              (std::vector<uint8_t>{'O', 'g', 'g', 'S', 0, 1, 2}));
    EXPECT_TRUE(engine::Exists("Atlas/UI", AssetKind::Atlas));
    EXPECT_FALSE(engine::Exists("Atlas/Lonely", AssetKind::Atlas)) << "an atlas needs its image";
    EXPECT_TRUE(engine::Exists("fonts/Main.ttf")) << "a name given in full";
    EXPECT_FALSE(engine::Exists("Sound/click", AssetKind::Template));
    EXPECT_FALSE(engine::LoadText("refdata/missing").has_value());
    EXPECT_FALSE(engine::Exists("refdata")) << "a folder is not a resource";
    EXPECT_EQ(engine::LoadText("refdata/alias"), "notes") << "a link that stays inside is fine";
}

TEST_F(AssetsTest, NamesThatWouldReachOutsideAreRejectedWithAWarning) {
    // Some of these look harmless. "refdata/.." only leads back to the root, backslashes are
    // ordinary characters in a Linux file name, and a C call would cut the name at its zero byte
    // and open the existing refdata/floor.
    const std::string names[] = {
        "",
        (base / "secret.txt").string(), // absolute
        "/secret",
        "../secret",
        "refdata/../../secret",
        "refdata/..",
        "..",
        "..\\secret",
        "refdata\\..\\..\\secret",
        "refdata/floor\0.png"s,
        "refdata/floor\n",
        "refdata/leak",  // a link to a file outside
        "linked/secret", // a link to a folder outside
    };
    for (const std::string& name : names) {
        // A new sink for each name, so a warning about an earlier name cannot satisfy this one's
        // check.
        engine::MemoryLogSink log;
        EXPECT_FALSE(engine::ResolvePath(name, AssetKind::Text).has_value()) << name;
        EXPECT_FALSE(engine::LoadText(name).has_value()) << name;
        EXPECT_FALSE(engine::LoadBinary(name, AssetKind::Exact).has_value()) << name;
        EXPECT_EQ(engine::LoadJson(name), nullptr) << name;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Rejected resource name")) << name;
    }
    engine::MemoryLogSink log;
    EXPECT_FALSE(engine::LoadText("refdata/missing").has_value());
    EXPECT_EQ(log.Lines().size(), 0u) << "a plain missing name is the caller's to report";
}

TEST_F(AssetsTest, TemplatesAreParsedOnceAndBadOnesReportedByName) {
    const auto first = engine::LoadJson("ui/Win_LoadingWindow");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ((*first)["name"], "Root");
    Write(root / "ui/Win_LoadingWindow.json", R"({"name": "Changed"})");
    // The same pointer comes back although the file has changed, so edits on disk show only after
    // ClearJsonCache.
    EXPECT_EQ(engine::LoadJson("ui/Win_LoadingWindow"), first) << "served from the cache";
    engine::ClearJsonCache();
    EXPECT_EQ((*engine::LoadJson("ui/Win_LoadingWindow"))["name"], "Changed");

    // The array is never closed, so parsing fails.
    Write(root / "Prefab/World_1.json", R"({"children": [)");
    engine::MemoryLogSink log;
    EXPECT_EQ(engine::LoadJson("Prefab/World_1"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Template Prefab/World_1"));
    Write(root / "Prefab/World_1.json", R"({"children": []})");
    EXPECT_NE(engine::LoadJson("Prefab/World_1"), nullptr) << "a failure is not cached";
}

TEST(AssetsRoot, ComesFromTheEnvironmentElseFromAboveTheExecutable) {
    const fs::path repoAssets = fs::canonical(fs::path(HARBOUR_SOURCE_DIR) / "assets");
    const fs::path elsewhere = fs::temp_directory_path() / ("harbour-root-" + std::to_string(::getpid()));
    fs::create_directories(elsewhere);
    ::setenv("HARBOUR_ASSETS", elsewhere.c_str(), 1);
    // Clearing the root after the variable changes makes the next AssetsRoot call work it out
    // afresh; the same is done below once the variable is gone.
    engine::SetAssetsRoot({});
    EXPECT_EQ(engine::AssetsRoot(), fs::canonical(elsewhere));

    ::unsetenv("HARBOUR_ASSETS");
    engine::SetAssetsRoot({});
    EXPECT_EQ(engine::AssetsRoot(), repoAssets) << "the test program lives below the repository";
    fs::remove_all(elsewhere);
}

} // namespace
