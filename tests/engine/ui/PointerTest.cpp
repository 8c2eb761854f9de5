// The pointer on the interface: only the top-most graphic is hit, groups pass or block it, masks clip it,
// and a click needs press and release on the same element.
#include <vector>

#include "UIFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"

namespace uitest {
namespace {

// Builds small canvases from JSON, sends touches at screen pixels through the shared input, and
// reads the outcome from click counters, button states and raycasts. Most positions are offsets
// from the screen centre, with two canvas units to a pixel. The parameterised suites reuse the
// same fixture to try CanvasGroup settings and taps addressed by object path instead of by
// position.
constexpr const char* kImage = "{\"type\":\"Image\"}";
constexpr const char* kButton = "{\"type\":\"Image\"},{\"type\":\"Button\"}";

class PointerTest : public UITest {
  protected:
    /// Counts the clicks of the button at `path`.
    int* Count(GameObject& root, std::string_view path) {
        // Each counter has its own heap allocation because the listener keeps a raw pointer to it;
        // ints stored directly in the vector would move when it grows.
        counters.push_back(std::make_unique<int>(0));
        int* n = counters.back().get();
        // The path is relative to root and must lead to an object with a Button, as neither lookup
        // is checked for null.
        root.Find(path)->GetComponent<Button>()->onClick.AddListener([n] { ++*n; });
        return n;
    }
    // Owns the ints that the listeners write to, so the pointers returned by Count stay valid for
    // the life of the fixture.
    std::vector<std::unique_ptr<int>> counters;
};

// Canvas centre is (187.5, 333.5) on screen; one canvas unit is half a pixel.
TEST_F(PointerTest, OnlyTheTopMostOfOverlappingButtonsGetsThePress) {
    // In pixels A spans x 112.5 to 212.5 and B 162.5 to 262.5, so both contain the centre, while
    // the second tap at 127.5 lies left of B.
    GameObject* root = Make(CanvasNode(
        "Canvas", 0, Cat({Node("A", -50, 0, 200, 100, kButton), ",", Node("B", 50, 0, 200, 100, kButton)})));
    int* a = Count(*root, "A");
    int* b = Count(*root, "B");
    TapAt({187.5f, 333.5f}); // both cover the centre; B is drawn later
    EXPECT_EQ(*a, 0);
    EXPECT_EQ(*b, 1);
    TapAt({187.5f - 60.0f, 333.5f}); // only A covers this
    EXPECT_EQ(*a, 1);
    EXPECT_EQ(*b, 1);
}

TEST_F(PointerTest, HigherSortOrderWinsOverHierarchyOrder) {
    // Created first, so hierarchy order alone would put it underneath; its sort order of 5 is what
    // must win.
    GameObject* high = Make(CanvasNode("High", 5, Node("Btn", 0, 0, 300, 300, kButton)));
    GameObject* low = Make(CanvasNode("Low", 0, Node("Btn", 0, 0, 300, 300, kButton)));
    GameObject* same = Make(CanvasNode("LowLater", 0, Node("Btn", 0, 0, 300, 300, kButton)));
    int* h = Count(*high, "Btn");
    int* l = Count(*low, "Btn");
    int* s = Count(*same, "Btn");
    TapAt({187.5f, 333.5f});
    EXPECT_EQ(*h, 1);
    EXPECT_EQ(*l + *s, 0);

    // An inactive canvas drops out of hit testing, which leaves the two canvases of order 0 to
    // compete.
    high->SetActive(false);
    TapAt({187.5f, 333.5f}); // equal orders: the canvas later in the hierarchy is on top
    EXPECT_EQ(*l, 0);
    EXPECT_EQ(*s, 1);
    auto hit = UISystem::Get().Raycast({187.5f, 333.5f});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object, same->Find("Btn"));
}

// The draw order is kept from frame to frame while nothing it depends on changed: a canvas moved among its
// siblings or given another sort order takes its new place at the next frame.
TEST_F(PointerTest, TheTopCanvasFollowsSiblingMovesAndSortOrderChanges) {
    GameObject* first = Make(CanvasNode("First", 0, Node("Btn", 0, 0, 300, 300, kButton)));
    GameObject* second = Make(CanvasNode("Second", 0, Node("Btn", 0, 0, 300, 300, kButton)));
    int* f = Count(*first, "Btn");
    int* s = Count(*second, "Btn");
    // This tap also makes the system settle on a draw order before anything changes, so the later
    // taps show that a kept order is renewed.
    TapAt({187.5f, 333.5f});
    EXPECT_EQ(*s, 1) << "later in the hierarchy, on top";

    second->SetSiblingIndex(first->SiblingIndex());
    TapAt({187.5f, 333.5f});
    EXPECT_EQ(*f, 1) << "moved in front of the other, so drawn before it";

    // First is now the later sibling, so sibling order would keep it on top; -1 against 0 must
    // outweigh that.
    first->GetComponent<Canvas>()->SetSortOrder(-1);
    TapAt({187.5f, 333.5f});
    EXPECT_EQ(*s, 2) << "a lower sort order goes under";
    EXPECT_EQ(*f, 1);
}

TEST_F(PointerTest, TappingAChildGraphicClicksItsButtonAndNonTargetsLetThePointerThrough) {
    // Glow is drawn last and covers the button, so it would take the tap if raycastTarget were
    // left on.
    GameObject* root =
        Make(CanvasNode("Canvas", 0,
                        Cat({Node("Btn", 0, 0, 300, 100, kButton, Node("Icon", 0, 0, 50, 50, kImage)), ",",
                             Node("Glow", 0, 0, 400, 400, "{\"type\":\"Image\",\"raycastTarget\":false}")})));
    int* n = Count(*root, "Btn");
    TapAt({187.5f, 333.5f}); // on the icon, under a glow that takes no hits
    EXPECT_EQ(*n, 1);
    // The raycast reports the icon itself, although the click went to the Button on its parent.
    EXPECT_EQ(UISystem::Get().Raycast({187.5f, 333.5f})->object, root->Find("Btn/Icon"));
}

TEST_F(PointerTest, ReleaseAwayFromThePressedButtonDoesNotClick) {
    GameObject* root = Make(
        CanvasNode("Canvas", 0,
                   Cat({Node("A", -200, 0, 200, 100, kButton), ",", Node("B", 200, 0, 200, 100, kButton)})));
    int* a = Count(*root, "A");
    int* b = Count(*root, "B");
    auto* button = root->Find("A")->GetComponent<Button>();
    // Press and release are sent separately so that the state in between can be read. A is centred
    // on x 87.5 and B on 287.5.
    Press({87.5f, 333.5f});
    EXPECT_EQ(button->CurrentState(), Button::State::Pressed);
    Release({287.5f, 333.5f}); // released over B
    // Neither end of the gesture counts as a click: A lost the release and B never had the press.
    EXPECT_EQ(*a + *b, 0);
    // The pressed button must leave its Pressed state even though the release happened elsewhere.
    EXPECT_EQ(button->CurrentState(), Button::State::Normal);
}

// One CanvasGroup setting and the clicks expected on two stacked buttons after a single tap.
struct GroupCase {
    // Becomes part of the test's name, so it may hold just letters, digits and underscores, as
    // gtest requires.
    const char* name;
    const char* group; // fields of the front panel's CanvasGroup
    int frontClicks;
    int backClicks;
};

class GroupTest : public PointerTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(GroupTest, GroupDecidesWhoTakesTheTap) {
    const GroupCase& c = GetParam();
    // Back fills the area behind Front, so a tap that Front's group lets through has a button to
    // land on. The group's fields are spliced into the component's JSON and must therefore be
    // valid JSON members.
    GameObject* root =
        Make(CanvasNode("Canvas", 0,
                        Cat({Node("Back", 0, 0, 600, 600, kButton), ",",
                             Node("Front", 0, 0, 600, 600, Cat({"{\"type\":\"CanvasGroup\",", c.group, "}"}),
                                  Node("Btn", 0, 0, 300, 300, kButton))})));
    int* front = Count(*root, "Front/Btn");
    int* back = Count(*root, "Back");
    TapAt({187.5f, 333.5f});
    EXPECT_EQ(*front, c.frontClicks);
    EXPECT_EQ(*back, c.backClicks);
}

// The flags act separately. With blocksRaycasts off the front button is not hit and the back one
// clicks, giving 0 and 1. With interactable off the front button still absorbs the hit but does
// not click, giving 0 and 0.
INSTANTIATE_TEST_SUITE_P(CanvasGroup, GroupTest,
                         ::testing::Values(GroupCase{"open", "\"alpha\":1", 1, 0},
                                           GroupCase{"faded_out_still_blocks", "\"alpha\":0", 1, 0},
                                           GroupCase{"passes_through", "\"blocksRaycasts\":false", 0, 1},
                                           GroupCase{"not_interactable_blocks_without_clicking",
                                                     "\"interactable\":false", 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PointerTest, GroupAlphasMultiplyUnlessAGroupIgnoresItsParents) {
    GameObject* root = Make(CanvasNode(
        "Canvas", 0,
        Node("Outer", 0, 0, 100, 100, "{\"type\":\"CanvasGroup\",\"alpha\":0.5}",
             Cat({Node("Inner", 0, 0, 100, 100, "{\"type\":\"CanvasGroup\",\"alpha\":0.5}",
                       Node("Leaf", 0, 0, 10, 10, kImage)),
                  ",",
                  Node("Fresh", 0, 0, 100, 100,
                       "{\"type\":\"CanvasGroup\",\"alpha\":0.8,\"ignoreParentGroups\":true}")}))));
    // Leaf has no group of its own and takes the product of its ancestors: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(*root->Find("Outer/Inner/Leaf")), 0.25f);
    // Multiplying with Outer would give 0.4; ignoreParentGroups stops the walk upwards at this
    // group's 0.8.
    EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(*root->Find("Outer/Fresh")), 0.8f);
}

TEST_F(PointerTest, MaskClipsHitsToItsRectangle) {
    // A 200-unit viewport with a mask; the button inside reaches 100 units beyond its right edge.
    GameObject* root =
        Make(CanvasNode("Canvas", 0,
                        Node("View", 0, 0, 200, 200, "{\"type\":\"Mask\"},{\"type\":\"Image\"}",
                             Node("Btn", 100, 0, 200, 100, kButton))));
    // On screen the viewport spans x 137.5 to 237.5 and the button 187.5 to 287.5. The first tap
    // at 262.5 is in the clipped half, the second at 212.5 is in the part they share.
    int* n = Count(*root, "View/Btn");
    TapAt({187.5f + 75.0f, 333.5f}); // inside the button, outside the viewport
    EXPECT_EQ(*n, 0);
    EXPECT_EQ(UISystem::Get().Raycast({187.5f + 75.0f, 333.5f}), std::nullopt);
    TapAt({187.5f + 25.0f, 333.5f});
    EXPECT_EQ(*n, 1);
}

TEST_F(PointerTest, HoldFiresAfterItsTimeAndRepeats) {
    GameObject* root = Make(CanvasNode(
        "Canvas", 0,
        Node("T", 0, 0, 200, 200,
             "{\"type\":\"Image\"},{\"type\":\"EventTrigger\",\"holdTime\":0.5,\"holdRepeat\":0.25}")));
    auto* trigger = root->Find("T")->GetComponent<EventTrigger>();
    int holds = 0, downs = 0, clicks = 0;
    trigger->onHold.AddListener([&](const PointerEventData&) { ++holds; });
    trigger->onDown.AddListener([&](const PointerEventData&) { ++downs; });
    trigger->onClick.AddListener([&](const PointerEventData&) { ++clicks; });
    Input::Get().TouchDown(1, {187.5f, 333.5f});
    // Steps of 0.125 s are exact in binary, so the summed time reaches 0.5 without rounding and
    // the frame on which a hold fires is certain.
    for (int i = 0; i < 3; ++i)
        Frame(0.125f);
    EXPECT_EQ(holds, 0); // held 0.375 s
    Frame(0.125f);
    EXPECT_EQ(holds, 1); // 0.5 s
    for (int i = 0; i < 5; ++i)
        Frame(0.125f);
    EXPECT_EQ(holds, 3); // 1.125 s: at 0.5, 0.75 and 1.0
    Release({187.5f, 333.5f});
    EXPECT_EQ(downs, 1);
    // Holds do not use up the press: releasing on the same element still clicks.
    EXPECT_EQ(clicks, 1);
}

// A path given to TapPath with the expected result; the error text is compared when the tap should
// fail.
struct TapCase {
    const char* name;
    const char* path;
    bool ok;
    const char* error; // part of the message
};

class TapPathTest : public PointerTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapPathTest, TapsTheControlAtAPath) {
    const TapCase& c = GetParam();
    // Cover is drawn last over the controls, so a tap by position would hit it. The controls below
    // differ in one respect each: usable, not interactable, inactive, or an image with no control.
    GameObject* root = Make(CanvasNode(
        "Canvas", 0,
        Node("Root", 0, 0, 600, 600, kImage,
             Cat({Node("BG", 0, 0, 600, 600, kImage,
                       Cat({Node("btnClose", 200, 200, 80, 80, kButton,
                                 Node("Text", 0, 0, 80, 80, "{\"type\":\"Label\"}")),
                            ",",
                            Node("btnOff", 0, 0, 80, 80,
                                 "{\"type\":\"Image\"},{\"type\":\"Button\",\"interactable\":false}"),
                            ",{\"name\":\"Hidden\",\"active\":false,\"components\":[{\"type\":"
                            "\"RectTransform\"},{\"type\":\"Button\"}]},",
                            Node("Plain", 0, 0, 80, 80, kImage)})),
                  ",", Node("Cover", 0, 0, 750, 750, kImage)}))));
    int* close = Count(*root, "Root/BG/btnClose");
    // A failure comes back in the result with a message, so the bad paths can be checked like the
    // good ones.
    auto result = TapPath(*root, c.path);
    EXPECT_EQ(result.ok, c.ok) << result.error;
    if (c.ok)
        EXPECT_EQ(*close, 1); // even under the cover drawn over it
    else
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
}

// The caption case ends at a Label without a Button, yet the count on btnClose must still reach 1,
// so the tap is passed up to the parent control.
INSTANTIATE_TEST_SUITE_P(
    Console, TapPathTest,
    ::testing::Values(TapCase{"button", "Root/BG/btnClose", true, ""},
                      TapCase{"button_caption", "Root/BG/btnClose/Text", true, ""},
                      TapCase{"missing", "Root/BG/btnNope", false, "no object at 'Root/BG/btnNope'"},
                      TapCase{"inactive", "Root/BG/Hidden", false, "is not active"},
                      TapCase{"not_interactable", "Root/BG/btnOff", false, "is not interactable"},
                      TapCase{"no_control", "Root/BG/Plain", false, "takes taps"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace uitest
