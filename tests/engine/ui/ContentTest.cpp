// Every interface layout under assets/ui/ loads cleanly and every reference its widgets hold resolves.
#include <filesystem>
#include <string>

#include "UIFixture.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"

namespace uitest {
namespace {

// Walks the layout folder on disk and loads each .json file as a template. The widgets of a loaded
// tree, inactive ones included, are then asked for the sprites, rects and graphics they refer to.
// A log sink that lives as long as one layout gathers warnings, which are judged last.
TEST(UIContentTest, EveryLayoutLoadsAndItsSpritesAndPathsResolve) {
    RegisterUIComponents();
    const std::filesystem::path root = AssetsRoot() / "ui";
    int layouts = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        // Turns a file into its template name: shop/main.json under the root gives "ui/shop/main",
        // with forward slashes on any platform.
        std::string name =
            "ui/" + std::filesystem::relative(entry.path(), root).replace_extension().generic_string();
        SCOPED_TRACE(name);
        // Constructed before Load so that loading and the lookups below are both logged; a fresh
        // sink per layout keeps warnings apart.
        engine::MemoryLogSink log;
        auto t = Template::Load(name);
        // A null template ends the whole test here, so later layouts go unchecked.
        ASSERT_NE(t, nullptr);
        ++layouts;
        std::vector<Image*> images;
        t->Root().GetComponentsInChildren<Image>(images, true);
        for (Image* image : images) {
            if (image->SpriteKey().empty()) continue;
            EXPECT_NE(image->GetSprite(), nullptr)
                << "sprite " << image->SpriteKey() << " on " << image->gameObject().Path();
        }
        for (ScrollView* view : t->Root().GetComponentsInChildren<ScrollView>(true)) {
            EXPECT_NE(view->Content(), nullptr) << "content of " << view->gameObject().Path();
            EXPECT_NE(view->Viewport(), nullptr) << "viewport of " << view->gameObject().Path();
        }
        for (RecyclingList* list : t->Root().GetComponentsInChildren<RecyclingList>(true)) {
            EXPECT_NE(list->gameObject().GetComponent<ScrollView>(), nullptr) << list->gameObject().Path();
        }
        for (Button* button : t->Root().GetComponentsInChildren<Button>(true)) {
            if (button->GetTransition() == Button::Transition::ColorTint) {
                EXPECT_NE(button->TargetGraphic(), nullptr)
                    << "tint target of " << button->gameObject().Path();
            }
        }
        // The game's own components are not known to the engine here; every other warning is a content fault.
        for (const auto& line : log.Lines()) {
            if (line.text.find("unknown component type") != std::string::npos) continue;
            EXPECT_NE(line.level, engine::LogLevel::Warning) << line.text;
        }
    }
    // Without this, a folder holding no .json files would pass with nothing checked.
    EXPECT_GT(layouts, 0);
}

} // namespace
} // namespace uitest
