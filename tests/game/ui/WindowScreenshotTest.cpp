// The loading and settings windows drawn offscreen with the real renderer: the picture has its panels and
// its text, in Latin, Thai and Japanese script; a window's own models stay under a card opened over it.
#include <filesystem>

#include <gtest/gtest.h>

#include "ShippedWindowsRig.h"
#include "engine/platform/Platform.h"
#include "engine/render/Image.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Presentation.h"
#include "game/progression/settings/LanguageMgr.h"
#include "game/progression/settings/SettingWindow.h"
#include "game/progression/settings/SettingsMgr.h"
#include "game/scene/Util.h"
#include "game/ui/AdCardWindow.h"
#include "game/ui/NewFloorWindow.h"
#include "game/ui/LoadingWindow.h"

namespace {

using engine::Color;
using engine::RectF;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

class WindowScreenshotTest : public ShippedWindowsRig {
protected:
    engine::Platform platform;

    void SetUp() override {
        engine::RegisterRenderComponents();
        engine::PlatformConfig config;
        config.offscreen = true;
        config.width = kWidth;
        config.height = kHeight;
        config.frameCap = 0;
        ASSERT_TRUE(platform.Init(config)) << "no offscreen OpenGL ES 3.0 context could be made";
        platform.Callbacks().draw = [](engine::Renderer& r, engine::Batch2D& b) { engine::ui::DrawPresentation(r, b); };
        ShippedWindowsRig::SetUp();
        engine::Input::Get().SetScreen(kWidth, kHeight, platform.DrawableSize().x, platform.DrawableSize().y);
    }
    void TearDown() override {
        engine::Scene::Instance().Clear();
        platform.Shutdown();
    }

    engine::Image Shoot(const std::string& name) {
        UIRun(0.6);
        engine::Image image;
        EXPECT_TRUE(platform.CaptureFrame(image));
        const auto dir = std::filesystem::temp_directory_path() / "harbour_window_shots";
        std::filesystem::create_directories(dir);
        engine::SavePng(image, (dir / (name + ".png")).string());
        return image;
    }
    /// A rectangle given in the 750-wide layout's units from the screen centre (y up), in screen pixels.
    RectF Layout(float cx, float cy, float w, float h) const {
        const float s = platform.DrawableSize().x / 750.0f;
        const float sx = platform.DrawableSize().x / 2.0f + (cx - w / 2) * s;
        const float sy = platform.DrawableSize().y / 2.0f - (cy + h / 2) * s;
        return RectF{sx, sy, w * s, h * s};
    }
};

TEST_F(WindowScreenshotTest, TheLoadingScreenHasItsTitleAndBar) {
    WindowMgr::Instance().OpenWindow<LoadingWindow>();
    const engine::Image image = Shoot("loading");
    const Color sea = Util::HexToColor("#1F4E79FF");
    const glm::vec2 size = platform.DrawableSize();
    // The upper sky is the plain background; the title is drawn over it.
    EXPECT_LT(image.CountDifferent(RectF{0, 0, size.x, size.y * 0.08f}, sea), size.x * size.y * 0.08f * 0.02f);
    EXPECT_GT(image.CountDifferent(Layout(0, 120, 600, 140), sea, 0.3f), 500) << "the title is drawn";
    // The bar has filled a good part of its way in 0.6 s.
    const float s = size.x / 750.0f;
    const Color barLeft = image.At(static_cast<int>(size.x / 2 - 240 * s), static_cast<int>(size.y - 260 * s));
    EXPECT_GT(barLeft.r, 0.8f) << "the gold fill";
}

TEST_F(WindowScreenshotTest, TheSettingsWindowInLatinThaiAndJapanese) {
    SettingsMgr::Instance().Init();
    WindowMgr::Instance().OpenWindow<SettingWindow>();
    const Color header = Util::HexToColor("#1F4E79FF");
    int previous = -1;
    for (auto [lang, name] : {std::pair{10, "settings_en"}, std::pair{36, "settings_th"}, std::pair{22, "settings_ja"}}) {
        SCOPED_TRACE(name);
        SettingsMgr::SetCurLang(lang);
        const engine::Image image = Shoot(name);
        // The panel's sand face shows between the header and the switches, the mask dims what is outside it.
        const glm::vec2 sand = Layout(0, 300, 10, 10).Center();
        const Color face = image.At(static_cast<int>(sand.x), static_cast<int>(sand.y));
        EXPECT_GT(face.r, 0.85f);
        EXPECT_LT(image.At(4, 4).r, 0.5f) << "the mask darkens the screen around the window";
        // The title in the header: enough white glyph pixels, and different ones in every script.
        const RectF title = Layout(0, 450 - 20 - 48, 420, 80);
        const int ink = image.CountDifferent(title, header, 0.3f);
        EXPECT_GT(ink, 300);
        EXPECT_NE(ink, previous);
        previous = ink;
        EXPECT_GT(image.CountDifferent(Layout(-150, 0, 240, 56), Util::HexToColor("#F6ECD6FF"), 0.3f), 100)
            << "the caption of the language row";
    }
}

TEST_F(WindowScreenshotTest, AWindowsModelsStayUnderACardOpenedOverIt) {
    // The card alone, then the unlock window with its tow boat models and the same card over it.
    WindowMgr::Instance().OpenWindow<AdCardWindow>();
    AdCardWindow* card = AdCardWindow::Instance();
    ASSERT_NE(card, nullptr);
    auto* face = Util::GetChild(&card->gameObject(), "Root/Card")->GetComponent<engine::ui::RectTransform>();
    ASSERT_NE(face, nullptr);
    const engine::Image alone = Shoot("card_alone");
    const RectF box = face->ScreenRect().value();
    WindowMgr::Instance().CloseWindow<AdCardWindow>();

    WindowMgr::Instance().OpenWindow<NewFloorWindow>();
    NewFloorWindow::Instance()->ShowModle(2);
    const engine::Image unlock = Shoot("unlock_window");
    WindowMgr::Instance().OpenWindow<AdCardWindow>();
    const engine::Image covered = Shoot("card_over_unlock_window");

    // The models do show in the window: its stage differs from the same place under the card alone.
    int modelPixels = 0, differentUnderCard = 0;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.h); ++y)
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.w); ++x) {
            const Color a = alone.At(x, y), u = unlock.At(x, y), c = covered.At(x, y);
            auto differs = [](Color p, Color q) {
                return std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 0.1f;
            };
            modelPixels += differs(a, u);
            differentUnderCard += differs(a, c);
        }
    EXPECT_GT(modelPixels, 1000) << "the unlock window and its models fill the card's place";
    EXPECT_LT(differentUnderCard, 50) << "the card hides the window and its models alike";
}

} // namespace
