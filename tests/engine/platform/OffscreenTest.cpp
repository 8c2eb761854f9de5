// Drawing offscreen with the real GLES 3 renderer and checking the picture.
#include <filesystem>

#include <unistd.h>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/FrameTime.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include <nlohmann/json.hpp>

using namespace engine;

namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 320;
const Color kSky{0.2f, 0.4f, 0.8f, 1.0f};

bool Near(Color a, Color b, float tolerance = 0.03f) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

/// An offscreen platform with a camera at (0, 0, -10) looking along +Z at a sky-blue background.
class Offscreen : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterRenderComponents();
        PlatformConfig config;
        config.offscreen = true;
        config.width = kWidth;
        config.height = kHeight;
        config.frameCap = 0;
        // This machine and CI have no display: the offscreen context must work, or every picture test is
        // void.
        ASSERT_TRUE(platform.Init(config)) << "no offscreen OpenGL ES 3.0 context could be made";
        ASSERT_EQ(platform.DrawableSize(), glm::ivec2(kWidth, kHeight));
        GameObject* camObject = GameObject::Create("Camera");
        camObject->transform().SetPosition({0, 0, -10});
        camera = camObject->AddComponent<Camera>();
        camera->background = kSky;
        camera->fieldOfView = 40;
    }
    void TearDown() override {
        Scene::Instance().Clear();
        platform.Shutdown();
    }

    MeshRenderer* AddBox(const char* name, glm::vec3 position, glm::vec3 size, Color color,
                         std::shared_ptr<Material> material = nullptr) {
        GameObject* o = GameObject::Create(name);
        o->transform().SetPosition(position);
        auto* r = o->AddComponent<MeshRenderer>();
        r->mesh = std::make_shared<Mesh>(MeshBuilder::Box(size, color));
        r->material = material;
        return r;
    }

    Image Capture() {
        Image image;
        EXPECT_TRUE(platform.CaptureFrame(image));
        EXPECT_EQ(image.width, kWidth);
        EXPECT_EQ(image.height, kHeight);
        return image;
    }

    Platform platform;
    Camera* camera = nullptr;
};

} // namespace

TEST_F(Offscreen, DrawsALitBoxOverTheBackground) {
    GameObject* sun = GameObject::Create("Sun");
    sun->transform().SetEulerAngles({40, 30, 0}); // shines down and forward, onto the faces the camera sees
    auto* light = sun->AddComponent<Light>();
    light->color = Color::White();
    light->ambient = Color{0.3f, 0.3f, 0.3f, 1};
    AddBox("Box", {0, 0, 0}, {3, 3, 3}, Color{1, 0, 0, 1});

    const Image image = Capture();
    const Color centre = image.At(kWidth / 2, kHeight / 2);
    EXPECT_GT(centre.r, 0.3f);
    EXPECT_LT(centre.g, 0.05f);
    EXPECT_LT(centre.b, 0.05f);
    EXPECT_TRUE(Near(image.At(2, 2), kSky));
    EXPECT_TRUE(Near(image.At(kWidth - 3, kHeight - 3), kSky));
    // The front face is lit by less than the full sun (it faces partly away): shading is applied.
    EXPECT_LT(centre.r, 0.99f);
}

TEST_F(Offscreen, ObjectsAppearWhereWorldToScreenPutsThem) {
    for (bool ortho : {false, true}) {
        camera->projection = ortho ? Camera::Projection::Orthographic : Camera::Projection::Perspective;
        camera->orthographicSize = 4;
        MeshRenderer* marker = AddBox("Marker", {1.5f, 2.0f, 0}, {0.3f, 0.3f, 0.3f}, Color::White());
        marker->material = std::make_shared<Material>();
        marker->material->lit = false;

        const Image image = Capture();
        const glm::vec3 screen = camera->WorldToScreenPoint({1.5f, 2.0f, 0});
        // +X is right and +Y up for a camera looking along +Z.
        EXPECT_GT(screen.x, kWidth / 2.0f) << (ortho ? "ortho" : "perspective");
        EXPECT_LT(screen.y, kHeight / 2.0f) << (ortho ? "ortho" : "perspective");
        EXPECT_TRUE(Near(image.At(int(screen.x), int(screen.y)), Color::White()))
            << (ortho ? "ortho" : "perspective");
        // Mirrored places are empty: a flipped axis would show the marker there.
        EXPECT_TRUE(Near(image.At(kWidth - int(screen.x), int(screen.y)), kSky));
        EXPECT_TRUE(Near(image.At(int(screen.x), kHeight - int(screen.y)), kSky));
        marker->gameObject().Destroy();
        Scene::Instance().CollectDestroyed();
    }
}

TEST_F(Offscreen, OnlyTheOutsideOfAShapeIsDrawn) {
    // A quay top (a plane facing up) seen from above shows; seen from below it is culled.
    GameObject* o = GameObject::Create("Quay");
    auto* r = o->AddComponent<MeshRenderer>();
    r->mesh = std::make_shared<Mesh>(MeshBuilder::Plane({6, 6}, {1, 1}, {1, 1}, Color{0, 1, 0, 1}));
    for (float height : {8.0f, -8.0f}) {
        camera->transform().SetPosition({0, height, 0});
        camera->transform().LookAt({0, 0, 0}, {0, 0, 1});
        const bool seen = !Near(Capture().At(kWidth / 2, kHeight / 2), kSky);
        EXPECT_EQ(seen, height > 0) << "camera at height " << height;
    }
}

TEST_F(Offscreen, ATwoSidedFaceIsLitOnEachSideByItsOwnFacing) {
    // A sun straight overhead: the upper side of a two-sided plane takes it fully, the lower side only the
    // light thrown back (a quarter of it). A one-sided plane seen from below is not drawn at all.
    GameObject* sun = GameObject::Create("Sun");
    sun->transform().SetEulerAngles({90, 0, 0});
    auto* light = sun->AddComponent<Light>();
    light->color = Color::White();
    light->intensity = 0.6f;
    light->ambient = Color{0.2f, 0.2f, 0.2f, 1};
    GameObject* o = GameObject::Create("Awning");
    auto* r = o->AddComponent<MeshRenderer>();
    r->mesh = std::make_shared<Mesh>(MeshBuilder::Plane({6, 6}, {1, 1}, {1, 1}, Color{0, 1, 0, 1}));
    r->material = std::make_shared<Material>();
    r->material->doubleSided = true;
    const auto look = [&](float height) {
        camera->transform().SetPosition({0, height, 0});
        camera->transform().LookAt({0, 0, 0}, {0, 0, 1});
        return Capture().At(kWidth / 2, kHeight / 2);
    };
    EXPECT_TRUE(Near(look(8.0f), Color{0, 0.2f + 0.6f, 0, 1})) << "the upper side, in the sun";
    EXPECT_TRUE(Near(look(-8.0f), Color{0, 0.2f + 0.6f * 0.25f, 0, 1})) << "the lower side, in the shade";
    r->material->doubleSided = false;
    EXPECT_TRUE(Near(look(-8.0f), kSky)) << "one-sided: culled from below";
}

TEST_F(Offscreen, InterfaceQuadsClipAndLayer) {
    platform.Callbacks().draw = [](Renderer& r, Batch2D& ui) {
        r.RenderScene();
        // Green is added first but on a higher layer: it covers red where they overlap.
        ui.SetLayer(1);
        ui.DrawRect({40, 40, 100, 100}, Color{0, 1, 0, 1});
        ui.SetLayer(0);
        ui.DrawRect({20, 20, 100, 100}, Color{1, 0, 0, 1});
        // A blue square clipped to its top half, above both.
        ui.SetLayer(2);
        ui.PushClip({150, 200, 60, 30});
        ui.DrawRect({150, 200, 60, 60}, Color{0, 0, 1, 1});
        ui.PopClip();
    };
    const Image image = Capture();
    EXPECT_TRUE(Near(image.At(30, 30), Color{1, 0, 0, 1}));
    EXPECT_TRUE(Near(image.At(100, 100), Color{0, 1, 0, 1}));
    EXPECT_TRUE(Near(image.At(180, 215), Color{0, 0, 1, 1}));
    EXPECT_TRUE(Near(image.At(180, 245), kSky));
    // Red and green share the white texture and merge into one call; the clip starts a second.
    EXPECT_EQ(platform.GetRenderer().Stats().uiDrawCalls, 2);
}

TEST_F(Offscreen, ALabelLeavesInkInsideItsRectOnly) {
    const RectF box{20, 100, 200, 40};
    platform.Callbacks().draw = [&](Renderer& r, Batch2D& ui) {
        r.RenderScene();
        TextStyle style;
        style.size = 28;
        style.color = Color::White();
        style.align = TextAlign::Center;
        style.valign = TextVAlign::Middle;
        TextRenderer::Get().Draw(ui, "Harbour 123", style, box);
    };
    const Image image = Capture();
    EXPECT_GT(image.CountDifferent(box, kSky), 150);
    EXPECT_EQ(image.CountDifferent({0, 0, float(kWidth), 95}, kSky), 0);
    EXPECT_EQ(image.CountDifferent({0, 145, float(kWidth), float(kHeight - 145)}, kSky), 0);
}

TEST_F(Offscreen, TextAndPanelsInTurnDrawInOneCallAndInTheirOrder) {
    // A red panel, white text on it, then a green panel over the text's right half: the atlas and the
    // glyph page are bound side by side, so the three draw in one call and the green still covers the ink.
    const RectF text{20, 100, 200, 40};
    const RectF cover{120, 90, 110, 60};
    platform.Callbacks().draw = [&](Renderer& r, Batch2D& ui) {
        r.RenderScene();
        ui.DrawRect({10, 80, 220, 80}, Color{1, 0, 0, 1});
        TextStyle style;
        style.size = 28;
        style.color = Color::White();
        TextRenderer::Get().Draw(ui, "HHHHHHHHHHHH", style, text);
        ui.DrawRect(cover, Color{0, 1, 0, 1});
    };
    const Image image = Capture();
    EXPECT_EQ(platform.GetRenderer().Stats().uiDrawCalls, 1);
    EXPECT_GT(image.CountDifferent({20, 100, 95, 40}, Color{1, 0, 0, 1}), 100); // ink on the red
    EXPECT_EQ(image.CountDifferent(cover, Color{0, 1, 0, 1}), 0);               // none through the green
    EXPECT_TRUE(Near(image.At(15, 85), Color{1, 0, 0, 1}));
}

TEST_F(Offscreen, MultisamplingSmoothsEdgesAndTurnsOffWhileTheGameRuns) {
    // A slanted white quad on black: with four samples its edge has pixels between the two, without none.
    platform.Callbacks().draw = [](Renderer&, Batch2D& ui) {
        ui.DrawRect({0, 0, float(kWidth), float(kHeight)}, Color::Black());
        ui.DrawQuad(nullptr, {glm::vec2{40, 40}, {200, 60}, {190, 280}, {30, 260}}, RectF::Unit(),
                    Color::White());
    };
    auto inBetween = [](const Image& image) {
        int n = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (const Color c = image.At(x, y); c.r > 0.1f && c.r < 0.9f) ++n;
        return n;
    };
    platform.SetMultisample(4);
    EXPECT_GT(inBetween(Capture()), 100);
    platform.SetBatterySaver(true);
    EXPECT_EQ(inBetween(Capture()), 0);
    platform.SetBatterySaver(false);
    EXPECT_GT(inBetween(Capture()), 100);
}

TEST_F(Offscreen, NewGlyphsUploadOnlyTheirRows) {
    TextRenderer text; // a fresh glyph cache
    std::vector<std::string> labels{"Coins"};
    platform.Callbacks().draw = [&](Renderer& r, Batch2D& ui) {
        r.RenderScene();
        TextStyle style;
        style.size = 24;
        for (size_t i = 0; i < labels.size(); ++i)
            text.Draw(ui, labels[i], style, {10, 10 + 50.0f * i, 220, 40});
    };
    Capture();
    auto& gl = static_cast<GLRenderer&>(platform.GetRenderer());
    const uint64_t full = gl.FullUploads();
    labels.push_back("Diamonds 42"); // new glyphs on the same page
    const Image image = Capture();
    EXPECT_EQ(gl.FullUploads(), full);
    EXPECT_GE(gl.PartialUploads(), 1u);
    // Both labels show: the old glyphs survived the partial upload and the new ones arrived.
    EXPECT_GT(image.CountDifferent({10, 10, 220, 40}, kSky), 80);
    EXPECT_GT(image.CountDifferent({10, 60, 220, 40}, kSky), 120);
}

TEST_F(Offscreen, EqualModelsShareOneDrawCall) {
    auto blue = std::make_shared<Material>();
    blue->color = Color{0.3f, 0.5f, 1, 1};
    auto mesh = std::make_shared<Mesh>(MeshBuilder::Box({0.2f, 0.2f, 0.2f}, Color::White()));
    for (int i = 0; i < 200; ++i) {
        GameObject* o = GameObject::Create("Crate");
        o->transform().SetPosition({(i % 20) * 0.25f - 2.5f, (i / 20) * 0.3f - 1.5f, 0});
        auto* r = o->AddComponent<MeshRenderer>();
        r->mesh = mesh;
        r->material = (i % 2) ? blue : nullptr;
        r->color = (i % 3) ? Color::White() : Color{1, 0.5f, 0.5f, 1}; // tints do not split a call
    }
    Capture();
    const RenderStats& stats = platform.GetRenderer().Stats();
    EXPECT_EQ(stats.meshesDrawn, 200);
    EXPECT_EQ(stats.meshDrawCalls, 2);
}

TEST_F(Offscreen, InstancesKeepTheirOwnPlaceAndTint) {
    auto material = std::make_shared<Material>();
    material->lit = false;
    auto mesh = std::make_shared<Mesh>(MeshBuilder::Box({1, 1, 1}, Color::White()));
    const Color tints[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}};
    for (int i = 0; i < 4; ++i) {
        GameObject* o = GameObject::Create("Crate");
        o->transform().SetPosition({i * 1.5f - 2.25f, (i % 2) * 1.5f - 0.75f, 0});
        auto* r = o->AddComponent<MeshRenderer>();
        r->mesh = mesh;
        r->material = material;
        r->color = tints[i];
    }
    const Image image = Capture();
    EXPECT_EQ(platform.GetRenderer().Stats().meshDrawCalls, 1);
    for (int i = 0; i < 4; ++i) {
        const glm::vec3 p = camera->WorldToScreenPoint({i * 1.5f - 2.25f, (i % 2) * 1.5f - 0.75f, 0});
        EXPECT_TRUE(Near(image.At(int(p.x), int(p.y)), tints[i])) << i;
    }
}

TEST_F(Offscreen, StaticModelsDrawMergedWhereTheyStand) {
    auto material = std::make_shared<Material>();
    material->lit = false;
    for (int i = 0; i < 3; ++i) {
        MeshRenderer* r =
            AddBox("Stone", {i * 2.0f - 2.0f, 0, 0}, {1.0f + 0.1f * i, 1, 1}, Color::White(), material);
        r->isStatic = true;
        r->color = i == 0 ? Color{1, 0, 0, 1} : Color{0, 1, 0, 1};
    }
    const Image image = Capture();
    EXPECT_EQ(platform.GetRenderer().Stats().meshDrawCalls, 1);
    EXPECT_EQ(platform.GetRenderer().Stats().meshesDrawn, 3);
    for (int i = 0; i < 3; ++i) {
        const glm::vec3 p = camera->WorldToScreenPoint({i * 2.0f - 2.0f, 0, 0});
        EXPECT_TRUE(Near(image.At(int(p.x), int(p.y)), i == 0 ? Color{1, 0, 0, 1} : Color{0, 1, 0, 1})) << i;
    }
}

TEST_F(Offscreen, ALostContextIsRebuiltWithTheSamePicture) {
    AddBox("Box", {0, 0, 0}, {3, 3, 3}, Color{1, 0.6f, 0, 1});
    platform.Callbacks().draw = [](Renderer& r, Batch2D& ui) {
        r.RenderScene();
        TextStyle style;
        TextRenderer::Get().Draw(ui, "Coins", style, {10, 10, 200, 40});
    };
    const Image before = Capture();
    ASSERT_TRUE(platform.LoseContext());
    auto& gl = static_cast<GLRenderer&>(platform.GetRenderer());
    EXPECT_EQ(gl.TextureCount(), 0u);
    const Image after = Capture();
    EXPECT_GT(gl.TextureCount(), 0u);
    EXPECT_GT(gl.MeshCount(), 0u);
    EXPECT_EQ(before.rgba, after.rgba);
}

TEST_F(Offscreen, APictureFromAFileLetsItsPixelsGoOnceDrawnAndIsReadAgainAfterALostContext) {
    // Left half red, right half green, drawn unlit over the whole front of a box.
    Image picture;
    picture.width = picture.height = 8;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            picture.rgba.insert(picture.rgba.end(), {uint8_t(x < 4 ? 255 : 0), uint8_t(x < 4 ? 0 : 255), 0, 255});
    const auto file =
        std::filesystem::temp_directory_path() / ("harbour_picture_" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(SavePng(picture, file.string()));
    std::shared_ptr<Texture> texture = Texture::LoadFile(file.string());
    ASSERT_NE(texture, nullptr);
    ASSERT_EQ(texture->Pixels().size(), 8u * 8u * 4u);
    // Opened rather than loaded: the size from the file's header, the pixels only when asked for.
    std::shared_ptr<Texture> opened = Texture::OpenFile(file.string());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->Size(), glm::ivec2(8, 8));
    EXPECT_TRUE(opened->Pixels().empty());
    EXPECT_EQ(opened->RestorePixels(), texture->Pixels());
    auto material = std::make_shared<Material>();
    material->texture = texture;
    material->lit = false;
    AddBox("Box", {0, 0, 0}, {4, 4, 4}, Color::White(), material);

    const Image before = Capture();
    EXPECT_TRUE(texture->Pixels().empty()) << "the GPU has the picture, and so does its file";
    const Color left = before.At(kWidth / 2 - 20, kHeight / 2), right = before.At(kWidth / 2 + 20, kHeight / 2);
    EXPECT_NE(Near(left, Color{1, 0, 0, 1}), Near(right, Color{1, 0, 0, 1})) << "the picture is on the box";
    ASSERT_TRUE(platform.LoseContext());
    EXPECT_EQ(Capture().rgba, before.rgba) << "read from the file again";
    // Writing into it brings the pixels back first.
    const uint8_t blue[4] = {0, 0, 255, 255};
    texture->Write(0, 0, 1, 1, blue);
    ASSERT_EQ(texture->Pixels().size(), 8u * 8u * 4u);
    EXPECT_EQ(texture->Pixels()[4], 255) << "the pixel beside the written one is the file's red";
    std::filesystem::remove(file);
}

TEST_F(Offscreen, ScreenshotWritesAPng) {
    AddBox("Box", {0, 0, 0}, {3, 3, 3}, Color{1, 1, 0, 1});
    const auto file =
        std::filesystem::temp_directory_path() / ("harbour_shot_" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(platform.Screenshot(file.string()));
    auto back = Texture::LoadFile(file.string());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Size(), glm::ivec2(kWidth, kHeight));
    // Top-left of the file is top-left of the screen: sky there, box in the middle.
    const uint8_t* px = back->Pixels().data();
    EXPECT_NEAR(px[2], 204, 3); // blue of the sky
    const size_t mid = (size_t(kHeight / 2) * kWidth + kWidth / 2) * 4;
    EXPECT_GT(px[mid], 100);
    EXPECT_LT(px[mid + 2], 20);
    std::filesystem::remove(file);
}

TEST_F(Offscreen, TheDemoHarbourDrawsInAFewCalls) {
    camera->gameObject().Destroy();
    Scene::Instance().CollectDestroyed();
    auto t = Template::Load("Prefab/Models/HarbourDemo");
    ASSERT_NE(t, nullptr);
    t->Instantiate();
    const Image image = Capture();
    const RenderStats& stats = platform.GetRenderer().Stats();
    EXPECT_GE(stats.meshesDrawn, 30);
    EXPECT_LE(stats.meshDrawCalls, 12);
    // Water, quays and walls fill the picture: nothing is left at the camera's background colour.
    EXPECT_EQ(
        image.CountDifferent({0, 0, float(kWidth), float(kHeight)}, Color::FromRGBA8(0x9fd3eeff), 0.02f),
        kWidth * kHeight);
}

TEST_F(Offscreen, WaterScrollsItsTextureWithGameTime) {
    MemoryLogSink log;
    const nlohmann::json still = nlohmann::json::parse(R"({"texture": "Textures/Water", "lit": false})");
    const nlohmann::json flowing =
        nlohmann::json::parse(R"({"texture": "Textures/Water", "lit": false, "uvScroll": [0.25, 0.1]})");
    GameObject* o = GameObject::Create("Water");
    o->transform().SetEulerAngles({-90, 0, 0}); // the plane's face turned to the camera
    auto* r = o->AddComponent<MeshRenderer>();
    r->mesh = MeshBuilder::FromJson(
        nlohmann::json::parse(R"({"shape": "plane", "size": [12, 12], "tiling": [3, 3]})"), "Water");
    ASSERT_NE(r->mesh, nullptr);
    for (const auto* json : {&still, &flowing}) {
        r->material = Material::FromJson(json, "Water");
        ASSERT_NE(r->material->texture, nullptr);
        const Image before = Capture();
        GetFrameTime().BeginFrame(0.3);
        const Image after = Capture();
        EXPECT_EQ(before.rgba == after.rgba, json == &still) << json->dump();
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}
