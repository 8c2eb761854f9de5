// The demo scene drawn offscreen: the picture shows the sky, the water, the panels, the text and the burst.
#include <SDL.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include "app/demo/DemoScene.h"
#include <filesystem>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/OutputFolder.h"
#include "engine/devtools/DevTools.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Image.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/UISystem.h"

namespace {

using namespace engine;

/// Pixels in the box that are close to `c` (each channel within `tolerance`).
int CountNear(const Image& image, const RectF& box, Color c, float tolerance) {
    int n = 0;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.Bottom()); ++y)
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.Right()); ++x) {
            Color p = image.At(x, y);
            if (std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance &&
                std::abs(p.b - c.b) <= tolerance)
                ++n;
        }
    return n;
}

TEST(DemoSceneTest, AScriptRunsOneLineAFrameTakesItsScreenshotAndEnds) {
    PlatformConfig config;
    config.offscreen = true; // what a window would show, without a display
    config.width = 270;
    config.height = 480;
    config.vsync = false;
    config.frameCap = 0;
    config.msaa = 0;
    const std::filesystem::path out = std::filesystem::temp_directory_path() / ("harbour_demo_script_" + std::to_string(::getpid()));
    std::filesystem::remove_all(out);
    engine::SetOutputFolder(out);
    std::istringstream script("# the harbour as it opens\nscreenshot shots/demo.png\nscreenshot /etc/demo.png\n");
    std::ostringstream answers;
    EXPECT_EQ(demo::RunDemo(config, &script, &answers), 0) << "the demo ends after its last line";
    const std::string text = answers.str();
    EXPECT_NE(text.find("\"file\":\"shots/demo.png\""), std::string::npos) << text;
    EXPECT_NE(text.find("absolute name is refused"), std::string::npos) << text;
    EXPECT_GT(std::filesystem::file_size(out / "shots/demo.png"), 1000u);
    std::filesystem::remove_all(out);
}

TEST(DemoSceneTest, DrawsTheHarbourAndItsInterfaceOffscreen) {
    PlatformConfig config;
    config.offscreen = true;
    config.width = 540;
    config.height = 960;
    config.vsync = false;
    config.frameCap = 0;
    config.msaa = 0;
    Platform platform;
    // Machines that run the tests have no display but must have Mesa's offscreen context.
    ASSERT_TRUE(platform.Init(config)) << "no offscreen GL context";
    {
        demo::DemoScene scene;
        ASSERT_TRUE(scene.Build());
        platform.Callbacks().frame = [&](double) { scene.Frame(1.0 / 60.0); };
        platform.Callbacks().draw = [&](Renderer& r, Batch2D& b) { scene.Draw(r, b); };
        for (int i = 0; i < 20; ++i)
            platform.RunFrame(); // a third of a second: panels in, burst in the air

        Image image;
        ASSERT_TRUE(platform.CaptureFrame(image));
        ASSERT_EQ(image.width, platform.DrawableSize().x);
        const float s = static_cast<float>(image.width) / 750.0f; // pixels per canvas unit

        // The title panel: dark blue, with the white title text in it.
        auto title = scene.Interface()->Find("Title")->GetComponent<ui::RectTransform>()->ScreenRect();
        ASSERT_TRUE(title.has_value());
        EXPECT_GT(
            CountNear(image, {title->x + 4, title->y + 4, 40 * s, 20 * s}, Color{0.12f, 0.31f, 0.47f}, 0.1f),
            50);
        auto titleText =
            scene.Interface()->Find("Title/Text")->GetComponent<ui::RectTransform>()->ScreenRect();
        EXPECT_GT(CountNear(image, *titleText, Color::White(), 0.15f), 100) << "the title text is drawn";

        // Every script's label leaves dark text on the light panel.
        for (int i = 0; i < 8; ++i) {
            auto row = scene.Interface()
                           ->Find("Scripts/Script" + std::to_string(i))
                           ->GetComponent<ui::RectTransform>()
                           ->ScreenRect();
            ASSERT_TRUE(row.has_value());
            EXPECT_GT(image.CountDifferent(*row, Color{1.0f, 0.973f, 0.925f}, 0.3f), 30)
                << "script row " << i;
        }

        // Between the panels and the list the harbour shows: sky and water, not the clear colour.
        const int midY = static_cast<int>(image.height * 0.5f);
        EXPECT_LT(image.CountDifferent({0, static_cast<float>(midY), static_cast<float>(image.width), 4},
                                       Color::Black(), 0.05f),
                  image.width * 4 + 1);
        EXPECT_GT(image.CountDifferent({0, static_cast<float>(midY), static_cast<float>(image.width), 4},
                                       Color::Black(), 0.05f),
                  image.width * 3);

        // The list shows its first rows, built from a thousand.
        auto* list = scene.Interface()->Find("List")->GetComponent<ui::RecyclingList>();
        EXPECT_EQ(list->Count(), 1000);
        EXPECT_LT(list->CellCount(), 12);
        auto cell = list->CellFor(0)->GetComponent<ui::RectTransform>()->ScreenRect();
        EXPECT_GT(CountNear(image, *cell, Color{0.91f, 0.945f, 0.973f}, 0.06f), 200);

        // The coin burst: warm yellow particles around the screen's middle.
        EXPECT_GT(CountNear(image,
                            {0, image.height * 0.2f, static_cast<float>(image.width), image.height * 0.4f},
                            Color{1.0f, 0.8f, 0.3f}, 0.2f),
                  40);

        // Tapping the burst button plays the burst again.
        EXPECT_TRUE(ui::TapPath(*scene.Interface(), "btnBurst").ok);
        EXPECT_EQ(scene.Bursts(), 2);
    }
    platform.Callbacks() = {};
    platform.Shutdown();
}

} // namespace

namespace {

using namespace engine;

TEST(DemoSceneTest, TheDeveloperOverlayDrawsOverTheInterfaceWhenShown) {
    PlatformConfig config;
    config.offscreen = true;
    config.vsync = false;
    config.frameCap = 0;
    config.msaa = 0;
    Platform platform;
    ASSERT_TRUE(platform.Init(config)) << "no offscreen GL context";
    {
        demo::DemoScene scene;
        ASSERT_TRUE(scene.Build());
        DevTools& tools = DevTools::Get();
        ASSERT_TRUE(tools.Init());
        platform.Callbacks().frame = [&](double) {
            tools.Frame(platform);
            scene.Frame(1.0 / 60.0);
        };
        platform.Callbacks().draw = [&](Renderer& r, Batch2D& b) {
            scene.Draw(r, b);
            tools.Draw(r, b);
        };
        for (int i = 0; i < 3; ++i)
            platform.RunFrame();
        Image hidden;
        ASSERT_TRUE(platform.CaptureFrame(hidden));

        // F1 shows it: its window covers the top-left corner from the next frame on.
        Input::Get().BeginFrame();
        Input::Get().KeyDown(SDLK_F1);
        tools.Frame(platform);
        EXPECT_TRUE(tools.Visible());
        for (int i = 0; i < 3; ++i)
            platform.RunFrame();
        Image shown;
        ASSERT_TRUE(platform.CaptureFrame(shown));
        // The overlay's dark window, where the harbour and the panels were bright.
        const RectF box{60, 120, 200, 150};
        const Color windowBg{0.06f, 0.06f, 0.06f};
        EXPECT_LT(CountNear(hidden, box, windowBg, 0.15f), 1500);
        EXPECT_GT(CountNear(shown, box, windowBg, 0.15f), 9000); // of 30000: the widgets cover the rest
        tools.Shutdown();
    }
    platform.Callbacks() = {};
    platform.Shutdown();
}

} // namespace
