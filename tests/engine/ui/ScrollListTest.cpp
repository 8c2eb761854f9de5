// Scroll views dragged, coasting and held in bounds, and a recycling list of a thousand rows.
#include "UIFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"

namespace uitest {
namespace {

/// A 400 x 600 viewport at the canvas centre (screen 137.5..237.5 x 183.5..483.5); its content is anchored
/// at the top, 400 wide and `height` tall.
std::string ListTemplate(const std::string& scroll, float height, const std::string& contentChildren = "",
                         const std::string& extra = "") {
    return CanvasNode(
        "Canvas", 0,
        Cat({"{\"name\":\"List\",\"components\":[{\"type\":\"RectTransform\",\"size\":[400,600]},"
             "{\"type\":\"ScrollView\",",
             scroll, "}", extra,
             "],\"children\":[{\"name\":\"Viewport\",\"components\":[{\"type\":\"RectTransform\","
             "\"anchorMin\":[0,0],"
             "\"anchorMax\":[1,1],\"sizeDelta\":[0,0]},{\"type\":\"Image\"},{\"type\":\"Mask\"}],"
             "\"children\":["
             "{\"name\":\"Content\",\"components\":[{\"type\":\"RectTransform\",\"anchorMin\":[0,1],"
             "\"anchorMax\":[1,1],"
             "\"pivot\":[0.5,1],\"sizeDelta\":[0,",
             std::to_string(height), "]}],\"children\":[", contentChildren, "]}]}]}"}));
}

class ScrollTest : public UITest {
  protected:
    float ContentY(GameObject& root) {
        return root.Find("List/Viewport/Content")->GetComponent<RectTransform>()->AnchoredPosition().y;
    }
    /// Drags from the viewport's centre by `pixels` upwards over a few frames, then lifts.
    void Drag(float pixels, int frames = 5, float dt = 1.0f / 60.0f) {
        ScreenPoint p{187.5f, 333.5f};
        Input::Get().TouchDown(1, p);
        Frame(dt);
        for (int i = 1; i <= frames; ++i) {
            Input::Get().TouchMove(1,
                                   {p.x, p.y - pixels * static_cast<float>(i) / static_cast<float>(frames)});
            Frame(dt);
        }
        Input::Get().TouchUp(1, {p.x, p.y - pixels});
        Frame(dt);
    }
};

TEST_F(ScrollTest, DragMovesTheContentAndClampingHoldsItsEdges) {
    GameObject* root = Make(ListTemplate("\"movementType\":\"clamped\",\"inertia\":false", 2000));
    Drag(100); // 100 pixels = 200 canvas units up
    EXPECT_NEAR(ContentY(*root), 200.0f, 0.01f);
    Drag(-300); // back down, past the top: held at the top
    EXPECT_NEAR(ContentY(*root), 0.0f, 0.01f);
    Drag(2000); // far up: the bottom of the content stops at the bottom of the viewport
    EXPECT_NEAR(ContentY(*root), 2000.0f - 600.0f, 0.01f);
    EXPECT_NEAR(root->Find("List")->GetComponent<ScrollView>()->NormalizedPosition().y, 0.0f, 1e-4f);
}

TEST_F(ScrollTest, AFlickCoastsAndSlowsDownAndAnElasticEdgeSpringsBack) {
    GameObject* root = Make(ListTemplate("\"movementType\":\"elastic\"", 4000));
    auto* view = root->Find("List")->GetComponent<ScrollView>();
    Drag(60, 3);
    const float released = ContentY(*root);
    ASSERT_GT(view->Velocity().y, 0.0f);
    Frame();
    const float v1 = view->Velocity().y;
    EXPECT_GT(ContentY(*root), released); // still moving after the finger left
    for (int i = 0; i < 30; ++i)
        Frame();
    EXPECT_LT(view->Velocity().y, v1);
    for (int i = 0; i < 600; ++i)
        Frame();
    EXPECT_EQ(view->Velocity().y, 0.0f);

    // Pulled down past the top, it springs back to the top after release.
    view->SetNormalizedPosition({0.0f, 1.0f});
    Drag(-100);
    EXPECT_LT(ContentY(*root), 0.0f);
    EXPECT_GT(ContentY(*root), -200.0f); // the pull is damped
    for (int i = 0; i < 120; ++i)
        Frame();
    EXPECT_NEAR(ContentY(*root), 0.0f, 0.01f);
}

TEST_F(ScrollTest, DraggingAcrossAButtonScrollsWithoutClicking) {
    GameObject* root =
        Make(ListTemplate("\"inertia\":false", 2000,
                          Node("Btn", 0, 700, 400, 600, "{\"type\":\"Image\"},{\"type\":\"Button\"}")));
    int clicks = 0;
    root->Find("List/Viewport/Content/Btn")->GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    Drag(100); // starts on the button, which covers the viewport's centre
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(ContentY(*root), 0.0f);
    TapAt({187.5f, 333.5f});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollTest, RecyclingListBuildsCellsOnlyForVisibleRows) {
    const std::string cell =
        Cat({"{\"name\":\"Cell\",\"components\":[{\"type\":\"RectTransform\",\"size\":[400,100]}],"
             "\"children\":[",
             Node("Text", 0, 0, 400, 100, "{\"type\":\"Label\"}"), "]}"});
    GameObject* root = Make(ListTemplate("\"inertia\":false,\"movementType\":\"clamped\"", 0, cell,
                                         ",{\"type\":\"RecyclingList\",\"spacing\":[0,10]}"));
    auto* list = root->Find("List")->GetComponent<RecyclingList>();
    std::vector<int> bound;
    list->SetBinder([&](GameObject& c, int index) {
        c.Find("Text")->GetComponent<Label>()->SetText("Row " + std::to_string(index));
        bound.push_back(index);
    });
    list->SetCount(1000);
    Frame();

    auto* content = root->Find("List/Viewport/Content")->GetComponent<RectTransform>();
    EXPECT_NEAR(content->Rect().height, 1000 * 110.0f - 10.0f, 0.01f);
    // 600 units show rows 0..5; one spare row below.
    EXPECT_EQ(list->FirstVisible(), 0);
    EXPECT_EQ(list->LastVisible(), 6);
    EXPECT_EQ(list->CellCount(), 7);
    EXPECT_FALSE(root->Find("List/Viewport/Content/Cell")->ActiveSelf()); // the template stays hidden

    // Scrolling through the whole list reuses the same few cells.
    for (int i = 0; i < 50; ++i)
        Drag(220, 2);
    list->ScrollToIndex(999);
    Frame();
    EXPECT_EQ(list->LastVisible(), 999);
    EXPECT_LE(list->CellCount(), 9);
    GameObject* last = list->CellFor(999);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->Find("Text")->GetComponent<Label>()->Text(), "Row 999");
    // Each row was bound when it came into view, not every frame.
    EXPECT_LT(static_cast<int>(bound.size()), 1000);
    auto box = last->GetComponent<RectTransform>()->ScreenRect();
    ASSERT_TRUE(box.has_value());
    EXPECT_NEAR(box->Bottom(), 483.5f, 0.01f); // the last row rests on the viewport's bottom edge

    // Shrinking the list drops the cells of rows that are gone.
    list->SetCount(3);
    list->ScrollToIndex(0);
    Frame();
    EXPECT_EQ(list->LastVisible(), 2);
    int active = 0;
    for (int i = 0; i < content->gameObject().ChildCount(); ++i)
        active += content->gameObject().GetChild(i)->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(active, 3);
    EXPECT_EQ(list->CellFor(3), nullptr);
}

} // namespace
} // namespace uitest
