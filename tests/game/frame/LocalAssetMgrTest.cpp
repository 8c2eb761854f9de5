// Resources by path: what each loader finds and the line it logs when nothing is there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "game/frame/LocalAssetMgr.h"

namespace fs = std::filesystem;

namespace {

// Builds a small assets tree in a temporary folder, points the engine's global assets root at it
// and asks the shared LocalAssetMgr for resources by bare name. One test follows names that
// resolve to a file, the other names that match nothing and leave an error line. The root is
// process-wide state, so it is set once the files are written and cleared before the folder is
// deleted.
class LocalAssetMgrTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device rd;
        // The random number keeps runs that share the temp folder out of each other's files.
        root = fs::temp_directory_path() / ("harbour_local_assets_" + std::to_string(rd()));
        for (const char* dir : {"ui/Prefab", "Prefab", "Sound", "Atlas", "refdata"})
            fs::create_directories(root / dir);
        Write("ui/Win_LoadingWindow.json", R"({"name": "LoadingWindow"})");
        Write("ui/Prefab/Badge.json", R"({"name": "Badge"})");
        Write("Sound/click.wav", "RIFF");
        Write("Atlas/UI.json", R"({"sprites": {"btn_green": {}}})");
        Write("Atlas/UI.png", "png");
        Write("refdata/floor.tsv", "floors\nFloorID\n1\n");
        engine::SetAssetsRoot(root);
    }
    void TearDown() override {
        engine::SetAssetsRoot({});
        std::error_code ec;
        // The error_code overload reports a failed delete through ec instead of throwing out of
        // TearDown.
        fs::remove_all(root, ec);
    }
    // The stream is a temporary, closed at the semicolon, so the loaders find the complete text on
    // disk.
    void Write(const std::string& name, const std::string& text) { std::ofstream(root / name) << text; }
    fs::path root;
};

TEST_F(LocalAssetMgrTest, EachLoaderFindsItsResource) {
    LocalAssetMgr& mgr = LocalAssetMgr::Instance();
    engine::MemoryLogSink log;
    ASSERT_NE(mgr.Load_UI("LoadingWindow"), nullptr);
    EXPECT_EQ(mgr.Load_UI("LoadingWindow")->Root().Name(), "LoadingWindow");
    EXPECT_NE(mgr.Load_UIPrefab("Badge"), nullptr);
    auto clip = mgr.Load_Music("click");
    ASSERT_TRUE(clip.has_value());
    EXPECT_EQ(clip->file.filename(), "click.wav");
    auto sprite = mgr.Load_UISprite("UI", "btn_green");
    ASSERT_TRUE(sprite.has_value());
    EXPECT_EQ(sprite->atlas, "Atlas/UI");
    std::optional<TextAsset> table;
    // The callback fills a local by reference and the next line reads it, so Load_RefData has to
    // call back before it returns.
    mgr.Load_RefData("floor", [&table](const std::optional<TextAsset>& t) { table = t; });
    ASSERT_TRUE(table.has_value());
    EXPECT_EQ(table->name, "floor");
    EXPECT_EQ(table->text, "floors\nFloorID\n1\n");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(LocalAssetMgrTest, EachLoaderNamesThePathItMissed) {
    LocalAssetMgr& mgr = LocalAssetMgr::Instance();
    engine::MemoryLogSink log;
    EXPECT_EQ(mgr.Load_UI("ShopWindow"), nullptr);
    EXPECT_EQ(mgr.Load_UIPrefab("Star"), nullptr);
    EXPECT_EQ(mgr.Load_Prefab("Whale"), nullptr);
    EXPECT_FALSE(mgr.Load_Music("horn").has_value());
    EXPECT_FALSE(mgr.Load_UISprite("Icons", "coin").has_value());
    // Unlike the miss above, where the atlas itself is absent, the atlas UI exists here but lists
    // only btn_green.
    EXPECT_FALSE(mgr.Load_UISprite("UI", "btn_red").has_value());
    bool called = false;
    mgr.Load_RefData("ceo", [&called](const std::optional<TextAsset>& t) { called = !t.has_value(); });
    EXPECT_TRUE(called); // the callback still runs, with nothing
    const char* lines[] = {
        "Failed UIPrb_Local from ui/Win_ShopWindow",   "Failed Load_UIPrefab from ui/Prefab/Star",
        "Failed Load_UIPrefab from Prefab/Whale",      "Failed Load_Music from Sound/horn",
        "Load_UISprite: spriteAtlas = Icons, failed!", "Load_UISprite: sprite = btn_red, failed!",
        "Failed Load_RefData from refdata/ceo",
    };
    for (const char* line : lines)
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, line)) << line;
    // Seven misses, seven lines: the exact count rules out a loader that logs twice.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), std::size(lines));
}

} // namespace
