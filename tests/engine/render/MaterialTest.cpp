/*
 * Parses JSON descriptions into materials and checks the results while a MemoryLogSink collects
 * what is logged. A good description must give shared, correctly filled materials and a silent
 * log. A bad one must still give a material, with default values and a message that names its
 * owner.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/Material.h"

using namespace engine;
using nlohmann::json;

TEST(Material, DescriptionsAreSharedAndWaterRepeatsItsTexture) {
    const json water = json::parse(R"({"color": "#3d8fc4d9", "texture": "Textures/Water", "transparent": true,
                                       "uvScroll": [0.03, 0.06], "vertexColor": false})");
    // The sink exists before the first FromJson, so the zero lines asserted below cover both the
    // parsing and the texture lookup.
    MemoryLogSink log;
    auto a = Material::FromJson(&water, "Water");
    // The owner's name differs but the pointer is the same: sharing goes by the description, not
    // by the name.
    EXPECT_EQ(a, Material::FromJson(&water, "Canal"));
    ASSERT_NE(a->texture, nullptr);
    EXPECT_EQ(a->texture->Size(), glm::ivec2(128, 128));
    EXPECT_EQ(a->texture->GetWrap(), Texture::Wrap::Repeat);
    EXPECT_TRUE(a->transparent);
    EXPECT_FALSE(a->vertexColor);
    EXPECT_EQ(a->uvScroll, glm::vec2(0.03f, 0.06f));
    EXPECT_EQ(log.Lines().size(), 0u);

    // A missing description and an empty object both end at the one default material, not at an
    // equal copy.
    EXPECT_EQ(Material::FromJson(nullptr, "Crate"), Material::Default());
    const json empty = json::object();
    EXPECT_EQ(Material::FromJson(&empty, "Crate"), Material::Default());
}

TEST(Material, BadFieldsAreReportedAndKeepTheirDefaults) {
    struct Case {
        const char* json;
        LogLevel level;
        const char* message;
    };
    const Case cases[] = {
        {R"({"color": "blue-ish"})", LogLevel::Warning, "bad \"color\""},
        {R"({"transparent": "yes"})", LogLevel::Warning, "\"transparent\" is not true or false"},
        {R"({"uvScroll": [1]})", LogLevel::Warning, "bad \"uvScroll\""},
        {R"({"texture": "Textures/NoSuchPicture"})", LogLevel::Error,
         "texture not found: Textures/NoSuchPicture"},
        {R"([1, 2])", LogLevel::Warning, "not an object"},
    };
    for (const Case& c : cases) {
        // A fresh sink per case keeps one case's message from satisfying the next.
        MemoryLogSink log;
        const json d = json::parse(c.json);
        auto m = Material::FromJson(&d, "Quay");
        ASSERT_NE(m, nullptr) << c.json;
        EXPECT_TRUE(log.Contains(c.level, c.message)) << c.json;
        EXPECT_TRUE(log.Contains(c.level, "Quay")) << c.json;
        EXPECT_EQ(m->color, Color::White()) << c.json;
        EXPECT_FALSE(m->transparent) << c.json;
        EXPECT_EQ(m->texture, nullptr) << c.json;
    }
}
