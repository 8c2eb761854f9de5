// Every window and HUD panel in all fifteen languages: no text runs out of its box, none is shrunk below a
// readable size, none falls back to its key.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/progression/settings/LanguageTable.h"
#include "game/progression/settings/SettingsMgr.h"
#include "game/ui/BaseWindow.h"
#include "game/ui/WindowInfo.h"
#include "tests/game/ui/HudGameRig.h"

namespace {

/// Canvas units (of the 750-wide reference screen) below which a text is too small to read on a phone; a
/// label authored smaller than this is held to its own size.
constexpr float kReadable = 16.0f;
/// How far a label may shrink from its authored size to fit a longer language: further, and it stands out
/// tiny beside its neighbours ("Bahasa Indonesia" among the other languages' names).
constexpr float kLeastShare = 0.65f;

class LanguageFitTest : public HudGameRig {
  protected:
    /// Every active label under `root` fits its box at a readable size; the faults, one per line.
    static inline int s_checked = 0; ///< labels looked at, so that an empty walk cannot pass

    static void CheckLabels(engine::GameObject& root, const std::string& where, std::vector<std::string>& faults) {
        std::vector<engine::GameObject*> stack{&root};
        while (!stack.empty()) {
            engine::GameObject* o = stack.back();
            stack.pop_back();
            if (!o->ActiveInHierarchy()) continue;
            for (int i = 0; i < o->ChildCount(); ++i)
                stack.push_back(o->GetChild(i));
            auto* label = o->GetComponent<engine::ui::Label>();
            auto* rt = o->GetComponent<engine::ui::RectTransform>();
            if (label == nullptr || rt == nullptr || label->Text().empty()) continue;
            const engine::ui::UIRect r = rt->Rect();
            if (r.width <= 0.0f || r.height <= 0.0f) continue;
            ++s_checked;
            const engine::TextLayout layout =
                engine::TextRenderer::Get().Layout(label->Text(), label->Style(), {r.width, r.height});
            const float readable = std::max(std::min(kReadable, label->Style().size), kLeastShare * label->Style().size);
            std::ostringstream why;
            if (!layout.fits)
                why << "runs out of its " << r.width << "x" << r.height << " box";
            else if (layout.fontSize < readable - 0.01f)
                why << "shrunk to " << layout.fontSize << " (authored " << label->Style().size << ")";
            if (!why.str().empty())
                faults.push_back(where + " " + o->Path() + " \"" + label->Text() + "\": " + why.str());
        }
    }

    /// The windows the game ships, by class name.
    static std::vector<std::string> ShippedWindows() {
        std::vector<std::string> names;
        const std::filesystem::path ui = engine::AssetsRoot() / "ui";
        for (const auto& entry : std::filesystem::directory_iterator(ui)) {
            const std::string file = entry.path().filename().string();
            if (file.rfind("Win_", 0) == 0 && entry.path().extension() == ".json")
                names.push_back(file.substr(4, file.size() - 9));
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(LanguageFitTest, EveryWindowAndHudPanelFitsInEveryLanguage) {
    ASSERT_TRUE(engine::TextRenderer::Get().HasFonts()) << "the Noto fonts are installed by scripts/setup";
    ASSERT_TRUE(Tap(kBuild));
    CurrencyMgr::Instance().SetGold(123456789.0);
    CurrencyMgr::Instance().SetDiamond(12345.0);
    Run(1.0);
    engine::MemoryLogSink log;
    std::vector<std::string> faults;
    const std::vector<std::string> windows = ShippedWindows();
    ASSERT_GT(windows.size(), 10u);
    for (const LanguageEntry& lang : kLanguages) {
        SettingsMgr::SetCurLang(lang.value);
        Run(0.2);
        const std::string tag = std::string(lang.name) + ":";
        // The HUD and the harbour's overlays as they stand.
        for (const char* hud : {"MainWindow", "TopDataWindow"})
            if (BaseWindow* w = WindowMgr::Instance().GetWindow(hud)) CheckLabels(w->gameObject(), tag, faults);
        if (engine::GameObject* world = engine::Scene::Instance().Find("WorldUI")) CheckLabels(*world, tag, faults);
        for (const std::string& name : windows) {
            BaseWindow* w = WindowMgr::Instance().GetWindow(name);
            if (w == nullptr || w->windowInfo().windowType == WindowType::System || name == "MainWindow" ||
                name == "TopDataWindow")
                continue;
            WindowMgr::Instance().OpenWindow(name);
            Run(0.4);
            if (w->hasOpen) CheckLabels(w->gameObject(), tag, faults);
            WindowMgr::Instance().CloseWindow(name);
            Run(0.4);
        }
    }
    EXPECT_GT(s_checked, 15 * 150) << "the windows' labels were walked";
    std::ostringstream all;
    for (const std::string& f : faults)
        all << f << "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " texts do not fit:\n" << all.str();
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.text.find("RefLanguage key"), std::string::npos) << "a text fell back to its key: " << line.text;
}

} // namespace
