/*
 * Builds an atlas from inline JSON and a blank page, then looks sprites up by name. A memory log
 * sink, created before the call under test, catches the warnings for bad entries and the error for
 * an atlas that does not exist.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/SpriteAtlas.h"

using namespace engine;

TEST(SpriteAtlas, CutsNamedSpritesAndSkipsBadEntries) {
    // The expected values depend on this page size: "outside" would end at x 272 and y 132, past
    // 256 by 128, and btnGreen's 64 by 32 pixels become 0.25 by 0.25 in uv.
    auto page = std::make_shared<Texture>(256, 128);
    const auto json = nlohmann::json::parse(R"({
        "sprites": {
            "btnGreen": {"rect": [0, 0, 64, 32], "border": [8, 8, 8, 8]},
            "coin": {"rect": [64, 0, 32, 32], "pivot": [0.5, 0]},
            "outside": {"rect": [240, 100, 32, 32]},
            "noRect": {"border": [1, 1, 1, 1]}
        }})");
    MemoryLogSink log;
    auto atlas = SpriteAtlas::FromJson("UI", json, page);
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->Sprites().size(), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Atlas UI: sprite outside"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Atlas UI: sprite noRect"));

    const Sprite* btn = atlas->GetSprite("btnGreen");
    ASSERT_NE(btn, nullptr);
    EXPECT_EQ(btn->texture, page);
    EXPECT_EQ(btn->uv, (RectF{0, 0, 0.25f, 0.25f}));
    EXPECT_EQ(btn->size, glm::vec2(64, 32));
    EXPECT_EQ(btn->border, (SliceBorder{8, 8, 8, 8}));
    EXPECT_EQ(atlas->GetSprite("coin")->pivot, glm::vec2(0.5f, 0));
    EXPECT_EQ(atlas->GetSprite("missing"), nullptr);
}

TEST(SpriteAtlas, AMissingAtlasIsReportedOnce) {
    MemoryLogSink log;
    EXPECT_EQ(SpriteAtlas::Find("NoSuchAtlas", "x"), nullptr);
    // The second lookup fails like the first but logs nothing more, so the count stays at 1.
    EXPECT_EQ(SpriteAtlas::Find("NoSuchAtlas", "x"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Atlas not found: Atlas/NoSuchAtlas"));
}
