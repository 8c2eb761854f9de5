// Rect layout with anchors, pivots and stretching, mapped onto screens of different sizes.
#include "UIFixture.h"

namespace uitest {
namespace {

// Loads rects from JSON, runs layout and compares the resulting boxes in screen pixels. Layout y
// grows upwards from the anchors, whereas screen y grows downwards from the top, so a positive
// position gives a smaller screen y. The 375 x 667 screen corresponds to a canvas of 750 x 1334
// units at half scale. Later cases change sizes, the screen or transforms and run layout again
// before reading boxes, and world canvases get their screen point through a static hook on Canvas.
struct LayoutCase {
    const char* name;
    const char* rect; // the RectTransform's fields
    RectF screen;     // expected box on a 375 x 667 screen
};

// Serves both the table of layouts and the plain TEST_F cases below; those must not call GetParam,
// since gtest supplies a parameter to TEST_P cases alone.
class RectLayoutTest : public UITest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(RectLayoutTest, PlacesTheElementOnScreen) {
    const LayoutCase& c = GetParam();
    GameObject* root = Make(CanvasNode(
        "Canvas", 0, Cat({"{\"name\":\"E\",\"components\":[{\"type\":\"RectTransform\",", c.rect, "}]}"})));
    ASSERT_NE(root, nullptr);
    RectF box = ScreenBox(*root, "E");
    EXPECT_NEAR(box.x, c.screen.x, 0.01f);
    EXPECT_NEAR(box.y, c.screen.y, 0.01f);
    EXPECT_NEAR(box.w, c.screen.w, 0.01f);
    EXPECT_NEAR(box.h, c.screen.h, 0.01f);
}

// Take bottom_bar: its anchors span the width, so a size of 0 on x still gives 375 pixels. Its
// lower edge is 30 units, or 15 pixels, above the screen's bottom at 667, which is 652; less the
// height of 60 pixels, the top is at 592.
INSTANTIATE_TEST_SUITE_P(
    Anchors, RectLayoutTest,
    ::testing::Values(
        LayoutCase{"centred", "\"size\":[100,50]", {162.5f, 321.0f, 50, 25}},
        LayoutCase{
            "top_left_corner",
            "\"anchorMin\":[0,1],\"anchorMax\":[0,1],\"pivot\":[0,1],\"size\":[200,100],\"pos\":[10,-20]",
            {5, 10, 100, 50}},
        LayoutCase{"stretched_with_margins",
                   "\"anchorMin\":[0,0],\"anchorMax\":[1,1],\"sizeDelta\":[-100,-200]",
                   {25, 50, 325, 567}},
        LayoutCase{
            "bottom_bar",
            "\"anchorMin\":[0,0],\"anchorMax\":[1,0],\"pivot\":[0.5,0],\"size\":[0,120],\"pos\":[0,30]",
            {0, 592, 375, 60}},
        LayoutCase{"right_pivot_offset",
                   "\"anchorMin\":[1,0.5],\"anchorMax\":[1,0.5],\"pivot\":[1,0.5],\"size\":[60,60],\"pos\":[-"
                   "20,100]",
                   {335, 268.5f, 30, 30}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RectLayoutTest, ChildrenFollowTheirParentAndTheScreen) {
    GameObject* root = Make(CanvasNode("Canvas", 0,
                                       "{\"name\":\"Panel\",\"components\":[{\"type\":\"RectTransform\","
                                       "\"anchorMin\":[0,1],\"anchorMax\":[0,1],"
                                       "\"pivot\":[0,1],\"size\":[200,100],\"pos\":[10,-20]}],\"children\":["
                                       "{\"name\":\"Corner\",\"components\":[{\"type\":\"RectTransform\","
                                       "\"anchorMin\":[1,0],\"anchorMax\":[1,0],"
                                       "\"size\":[20,20]}]}]},"
                                       "{\"name\":\"Bar\",\"components\":[{\"type\":\"RectTransform\","
                                       "\"anchorMin\":[0,0],\"anchorMax\":[1,0],"
                                       "\"pivot\":[0.5,0],\"size\":[0,120],\"pos\":[0,30]}]}"));
    ASSERT_NE(root, nullptr);
    // The corner sits on the panel's bottom-right corner.
    RectF corner = ScreenBox(*root, "Panel/Corner");
    // The panel's box is 5, 10, 100, 50 in pixels, so its bottom-right corner is at 105, 60. The
    // child is 10 pixels square and centred on that point, which puts its own corner at 100, 55.
    EXPECT_NEAR(corner.x, 100.0f, 0.01f);
    EXPECT_NEAR(corner.y, 55.0f, 0.01f);

    // Growing the panel moves the corner with it; its anchored position stays.
    auto* panel = root->Find("Panel")->GetComponent<RectTransform>();
    // The pivot is on the left, so the extra 100 units all go to the right: the right edge moves
    // from 105 to 155 pixels and the child from 100 to 150.
    panel->SetSizeDelta({300, 100});
    UISystem::Get().Layout();
    corner = ScreenBox(*root, "Panel/Corner");
    EXPECT_NEAR(corner.x, 150.0f, 0.01f);
    // The anchored position is measured from the anchor, which moved with the panel, so it stays
    // zero.
    EXPECT_EQ(root->Find("Panel/Corner")->GetComponent<RectTransform>()->AnchoredPosition(), glm::vec2(0.0f));

    // A taller screen at a different scale keeps the bar at the bottom and the panel at the top.
    Input::Get().SetScreen(750, 1500, 750, 1500);
    UISystem::Get().Layout();
    RectF bar = ScreenBox(*root, "Bar");
    // At 750 pixels wide a unit is a whole pixel, so the bar's top is its 30 unit offset plus its
    // height of 120 above the bottom.
    EXPECT_NEAR(bar.y, 1500.0f - 150.0f, 0.01f);
    EXPECT_NEAR(bar.w, 750.0f, 0.01f);
    EXPECT_NEAR(ScreenBox(*root, "Panel").y, 20.0f, 0.01f);
}

TEST_F(RectLayoutTest, TweeningTheTransformMovesTheElement) {
    GameObject* root = Make(CanvasNode("Canvas", 0, Node("E", 0, 0, 100, 100)));
    GameObject* e = root->Find("E");
    // Writes the transform directly, as a tween does, and not the anchored position; the two must
    // agree after layout.
    e->transform().SetLocalPosition({200, 0, 0});
    UISystem::Get().Layout(); // layout does not pull it back
    auto* rt = e->GetComponent<RectTransform>();
    EXPECT_EQ(rt->AnchoredPosition(), glm::vec2(200, 0));
    EXPECT_NEAR(rt->ScreenRect()->x, 162.5f + 100.0f, 0.01f);
    // Local coordinates start at the pivot. The element's centre has moved 200 units, or 100
    // pixels, to the right, so that screen point maps to zero.
    auto local = rt->ScreenToLocal({187.5f + 100.0f, 333.5f});
    ASSERT_TRUE(local.has_value());
    EXPECT_NEAR(local->x, 0.0f, 0.01f);
    EXPECT_NEAR(local->y, 0.0f, 0.01f);
}

TEST_F(RectLayoutTest, AWorldCanvasSitsOverItsPointAndHidesBehindTheCamera) {
    // A stand-in camera: world x, y are screen pixels; points with z < 0 are behind it.
    Canvas::SetWorldToScreen([](const Vec3& w) -> std::optional<ScreenPoint> {
        if (w.z < 0.0f) return std::nullopt;
        return ScreenPoint{w.x, w.y};
    });
    GameObject* target = GameObject::Create("Boat");
    target->transform().SetLocalPosition({100, 200, 5});
    // The canvas sits on the template's root and follows the boat by its path, so its place comes
    // from the projected point and not from the screen's centre.
    GameObject* root = Make("{\"name\":\"Overlay\",\"components\":[{\"type\":\"Canvas\",\"renderMode\":"
                            "\"world\",\"followPath\":\"Boat\","
                            "\"worldOffset\":[0,40]},{\"type\":\"GraphicRaycaster\"},{\"type\":"
                            "\"RectTransform\",\"size\":[200,100]}],"
                            "\"children\":[" +
                            Node("Btn", 0, 0, 200, 100, "{\"type\":\"Image\"},{\"type\":\"Button\"}") + "]}");
    // The pivot sits 40 units (20 pixels) above the boat's screen point.
    RectF box = ScreenBox(*root, "Btn");
    EXPECT_NEAR(box.Center().x, 100.0f, 0.01f);
    EXPECT_NEAR(box.Center().y, 180.0f, 0.01f);
    EXPECT_NEAR(box.w, 100.0f, 0.01f);
    EXPECT_TRUE(UISystem::Get().IsPointerOverUI({100, 180}));

    // With z below zero the hook returns no point: the canvas stops being visible, and the spot it
    // covered must no longer catch the pointer.
    target->transform().SetLocalPosition({100, 200, -5});
    UISystem::Get().Layout();
    EXPECT_FALSE(root->GetComponent<Canvas>()->Visible());
    EXPECT_FALSE(UISystem::Get().IsPointerOverUI({100, 180}));
    Canvas::SetWorldToScreen(nullptr);
}

// A label hung over a scene object by its transform stays where it was put: layout sizes it but never
// moves it, and the canvas stands over the object's world position until a world point is given.
TEST_F(RectLayoutTest, AWorldCanvasWithoutAPointStandsWhereItsTransformPutsIt) {
    Canvas::SetWorldToScreen([](const Vec3& w) -> std::optional<ScreenPoint> { return ScreenPoint{w.x, w.y}; });
    // The parent's position adds to the label's own: 50 + 10 and 60 + 20 put the canvas at 60, 80
    // on screen. With no followPath or world point given, the transform is the sole source.
    GameObject* floor = Make("{\"name\":\"Floor\",\"position\":[50,60,5],\"children\":[{\"name\":\"Earn\","
                             "\"position\":[10,20,0],\"components\":[{\"type\":\"RectTransform\",\"size\":[200,100]},"
                             "{\"type\":\"Canvas\",\"renderMode\":\"world\"}],\"children\":[" +
                             Node("Text", 0, 0, 200, 100, "{\"type\":\"Image\"}") + "]}]}");
    ASSERT_NE(floor, nullptr);
    GameObject* earn = floor->Find("Earn");
    // Layout must not overwrite this position with one worked out from anchors.
    EXPECT_EQ(earn->transform().LocalPosition(), Vec3(10, 20, 0));
    EXPECT_NEAR(ScreenBox(*floor, "Earn/Text").Center().x, 60.0f, 0.01f);
    EXPECT_NEAR(ScreenBox(*floor, "Earn/Text").Center().y, 80.0f, 0.01f);

    // Sets a world position, so the parent's offset is not added again and the label stands at
    // 150, 300.
    earn->transform().SetPosition({150, 300, 5});
    UISystem::Get().Layout();
    EXPECT_EQ(earn->transform().Position(), Vec3(150, 300, 5));
    EXPECT_NEAR(ScreenBox(*floor, "Earn/Text").Center().x, 150.0f, 0.01f);
    EXPECT_NEAR(ScreenBox(*floor, "Earn/Text").Center().y, 300.0f, 0.01f);

    earn->GetComponent<Canvas>()->SetWorldPoint({30, 40, 5}); // a given point wins over the transform
    UISystem::Get().Layout();
    EXPECT_NEAR(ScreenBox(*floor, "Earn/Text").Center().x, 30.0f, 0.01f);
    EXPECT_NEAR(ScreenBox(*floor, "Earn/Text").Center().y, 40.0f, 0.01f);
    Canvas::SetWorldToScreen(nullptr);
}

TEST_F(RectLayoutTest, BadFieldsWarnAndKeepDefaults) {
    engine::MemoryLogSink log;
    // Both fields have the wrong shape: a string where two numbers belong, and an array one
    // element short.
    GameObject* root = Make(CanvasNode(
        "Canvas", 0,
        "{\"name\":\"E\",\"components\":[{\"type\":\"RectTransform\",\"size\":\"big\",\"pivot\":[1]}]}"));
    // Bad fields must not make the load fail; the component is still created.
    ASSERT_NE(root, nullptr);
    // The field's name is searched with its quotes, so the warning has to say which field was
    // refused.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"size\""));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"pivot\""));
    auto* rt = root->Find("E")->GetComponent<RectTransform>();
    // The refused values leave the defaults in place: 100 x 100 units and a centred pivot. In
    // particular, the lone 1 in the pivot array is not applied to x.
    EXPECT_EQ(rt->Rect().Size(), glm::vec2(100, 100));
    EXPECT_EQ(rt->Pivot(), glm::vec2(0.5f));
}

} // namespace
} // namespace uitest
