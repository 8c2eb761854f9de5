// Whether the pointer is over an interface element: inside its drawn rectangle, following its parents.
#include "game/scene/UIInteractionTool.h"
#include "engine/scene/Transform.h"
#include "tests/engine/ui/UIFixture.h"

namespace uitest {
namespace {

using PointerOverTest = UITest;

// The canvas centre is (187.5, 333.5) on screen; one canvas unit is half a pixel.
TEST_F(PointerOverTest, InsideTheDrawnRectangleOnlyAndItFollowsItsParent) {
    GameObject* root =
        Make(CanvasNode("Canvas", 0, Node("Panel", 0, 0, 10, 10, "", Node("Hand", 100, 0, 200, 100))));
    ASSERT_NE(root, nullptr);
    auto* hand = root->Find("Panel/Hand")->GetComponent<RectTransform>();
    struct Case {
        ScreenPoint point;
        bool over;
    };
    // Hand covers x 187.5..287.5 and y 308.5..358.5 on screen.
    const Case flat[] = {{{237.5f, 333.5f}, true},  {{188.0f, 309.0f}, true},  {{287.0f, 358.0f}, true},
                         {{290.0f, 333.5f}, false}, {{237.5f, 362.0f}, false}, {{180.0f, 333.5f}, false}};
    for (const auto& c : flat)
        EXPECT_EQ(UIInteractionTool::IsMouseOverRectTransform(hand, c.point), c.over)
            << c.point.x << ", " << c.point.y;

    // Turning the parent a quarter round stands the hand up above the centre: x 162.5..212.5, y 233.5..333.5.
    root->Find("Panel")->transform().SetLocalEulerAngles({0, 0, 90});
    UISystem::Get().Layout();
    EXPECT_TRUE(UIInteractionTool::IsMouseOverRectTransform(hand, {187.5f, 260.0f}));
    EXPECT_FALSE(UIInteractionTool::IsMouseOverRectTransform(hand, {237.5f, 333.5f}));

    // A hidden element is still where it is drawn; only its rectangle counts.
    root->Find("Panel")->SetActive(false);
    EXPECT_TRUE(UIInteractionTool::IsMouseOverRectTransform(hand, {187.5f, 260.0f}));
}

TEST_F(PointerOverTest, NoElementOrOneOnNoCanvasIsNeverUnderThePointer) {
    EXPECT_FALSE(UIInteractionTool::IsMouseOverRectTransform(nullptr, {187.5f, 333.5f}));
    GameObject* loose = Make(Node("Loose", 0, 0, 2000, 2000));
    ASSERT_NE(loose, nullptr);
    EXPECT_FALSE(
        UIInteractionTool::IsMouseOverRectTransform(loose->GetComponent<RectTransform>(), {187.5f, 333.5f}));
}

} // namespace
} // namespace uitest
