// Windows open and close by name with their hooks, animations, groups, masks and close-on-empty.
#include "WindowTestRig.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/MaskItemView.h"

namespace {

using Strings = std::vector<std::string>;

// Writes small window resources to disk, opens and closes them through the window manager, and
// checks the hook log, the open list and the scene objects. A test first writes the resources it
// needs, because the manager loads a window by name when it is first asked for. Closing has two
// stages that the tests keep apart: the window leaves the open list at once, but its object stays
// active until the close animation ends. Time moves only when a test calls Run, so checks without
// a Run between them see the same frame.
class WindowMgrTest : public WindowTestRig {
protected:
    // The window must be one the manager can load, as the pointer is used without a null check.
    static bool Active(const std::string& name) { return Window(name)->gameObject().ActiveSelf(); }
};

TEST_F(WindowMgrTest, OpenAndCloseRunTheHooksInOrderAroundTheAnimations) {
    // The two animations differ on purpose: Alpha leaves the window at alpha 0 and Scale does not
    // bring it back, so the reopen at the end shows that opening resets the look itself.
    WriteWindow("WinA", {{"openAnimType", "Scale"}, {"closeAnimType", "Alpha"}, {"animTime", 0.3}});
    WindowMgr& mgr = WindowMgr::Instance();
    mgr.OpenWindow<WinA>();
    EXPECT_EQ(HookLog(), (Strings{"WinA.InitCtrl", "WinA.OnPreOpen", "WinA.InitMsg"}));
    EXPECT_EQ(Window("WinA")->gameObject().Name(), "Win_WinA");
    EXPECT_EQ(Window("WinA")->gameObject().Parent(), &UIRootTwoD::Instance().normalCanvas->gameObject());
    // The game is paused: the animation runs on real time all the same.
    engine::GetFrameTime().SetTimeScale(0);
    Run(0.15);
    // The margin accepts a scale from 0.5 to 1.0, so the check does not depend on the exact curve
    // of the animation.
    EXPECT_NEAR(Window("WinA")->gameObject().transform().LocalScale().x, 0.75f, 0.25f) << "half-way through";
    Run(0.2);
    EXPECT_EQ(HookLog().back(), "WinA.OnOpen");
    EXPECT_FLOAT_EQ(Window("WinA")->gameObject().transform().LocalScale().x, 1.0f);

    HookLog().clear();
    mgr.CloseWindow<WinA>();
    // Only the hooks that come before the animation are logged here; OnClose must wait until the
    // 0.3 s have passed.
    EXPECT_EQ(HookLog(), (Strings{"WinA.ClearMsg", "WinA.OnPreClose"}));
    EXPECT_TRUE(Active("WinA")) << "still fading out";
    Run(0.35);
    EXPECT_EQ(HookLog().back(), "WinA.OnClose");
    EXPECT_FALSE(Active("WinA"));
    EXPECT_NEAR(Window("WinA")->canvasGroup->Alpha(), 0.0f, 1e-4);

    HookLog().clear();
    mgr.OpenWindow<WinA>();
    EXPECT_EQ(HookLog().front(), "WinA.OnPreOpen") << "InitCtrl runs once, at creation";
    EXPECT_FLOAT_EQ(Window("WinA")->canvasGroup->Alpha(), 1.0f) << "a new open starts from the authored look";
}

TEST_F(WindowMgrTest, OpeningAGroupMemberClosesTheOtherMembersOnly) {
    WriteWindow("WinA", {{"group", 3}, {"closeAnimType", "Scale"}, {"animTime", 0.2}});
    WriteWindow("WinB", {{"group", 3}});
    WriteWindow("WinC", {});
    WindowMgr& mgr = WindowMgr::Instance();
    mgr.OpenWindow<WinA>();
    mgr.OpenWindow<WinC>();
    mgr.OpenWindow<WinB>();
    // A was opened first, so the list went from A, C to C alone when B pushed A out, and B was
    // then added at the end.
    EXPECT_EQ(mgr.openList, (Strings{"WinC", "WinB"}));
    EXPECT_FALSE(Window("WinA")->hasOpen);
    EXPECT_TRUE(Active("WinA")) << "A leaves with its close animation";
    Run(0.25);
    EXPECT_FALSE(Active("WinA"));
    EXPECT_TRUE(Active("WinC"));
    EXPECT_TRUE(Active("WinB"));

    // A state switch closes groups 0 to 4: everything here.
    for (int g = 0; g <= 4; ++g) mgr.CloseGroupWindow(g);
    EXPECT_TRUE(mgr.openList.empty());
}

TEST_F(WindowMgrTest, OpeningAnOpenWindowChangesNothing) {
    WriteWindow("WinA", {{"openAnimType", "Scale"}});
    WriteWindow("WinB", {});
    WindowMgr& mgr = WindowMgr::Instance();
    mgr.OpenWindow<WinA>();
    mgr.OpenWindow<WinB>();
    // The order is checked beforehand, otherwise the same check after the second open would prove
    // nothing.
    ASSERT_LT(SiblingOf("WinA"), SiblingOf("WinB"));
    HookLog().clear();
    mgr.OpenWindow<WinA>();
    EXPECT_LT(SiblingOf("WinA"), SiblingOf("WinB")) << "not moved to the front";
    EXPECT_TRUE(HookLog().empty()) << "no second open";
    EXPECT_EQ(mgr.openList, (Strings{"WinA", "WinB"}));
    // Closing a closed window is as quiet.
    mgr.CloseWindow<WinB>();
    mgr.CloseWindow<WinB>();
    EXPECT_EQ(mgr.openList, (Strings{"WinA"}));
}

TEST_F(WindowMgrTest, ACloseDuringTheOpenAnimationMeansOnOpenNeverComes) {
    // The window travels from -900 to 40 in 0.4 s, so after 0.1 s it must lie strictly between the
    // two. The close has no animation of its own that could hide a leftover of the opening one.
    WriteWindow("WinA", {{"openAnimType", "Position"}, {"defaultPos", {0, -900, 0}}, {"openPos", {0, 40, 0}},
                         {"closeAnimType", "None"}, {"animTime", 0.4}});
    WindowMgr& mgr = WindowMgr::Instance();
    mgr.OpenWindow<WinA>();
    Run(0.1);
    const float y = Window("WinA")->gameObject().transform().LocalPosition().y;
    EXPECT_GT(y, -900.0f);
    EXPECT_LT(y, 40.0f);
    mgr.CloseWindow<WinA>();
    // Waits longer than the 0.3 s the opening had left, so a completion that was not cancelled
    // would have logged OnOpen by now.
    Run(0.5);
    EXPECT_EQ(std::count(HookLog().begin(), HookLog().end(), "WinA.OnOpen"), 0);
    EXPECT_FALSE(Active("WinA"));
}

TEST_F(WindowMgrTest, AReopenDuringTheCloseAnimationKeepsTheWindowUp) {
    WriteWindow("WinA", {{"openAnimType", "ScaleAndAlpha"}, {"closeAnimType", "ScaleAndAlpha"}, {"animTime", 0.3}});
    WindowMgr& mgr = WindowMgr::Instance();
    mgr.OpenWindow<WinA>();
    Run(0.4);
    mgr.CloseWindow<WinA>();
    Run(0.1);
    HookLog().clear();
    mgr.OpenWindow<WinA>();
    // The interrupted close had 0.2 s left and the new opening takes 0.3 s; 0.5 s outlasts both. A
    // close that still completed would log OnClose and switch off the reopened window.
    Run(0.5);
    EXPECT_EQ(std::count(HookLog().begin(), HookLog().end(), "WinA.OnClose"), 0);
    EXPECT_EQ(HookLog().back(), "WinA.OnOpen");
    EXPECT_TRUE(Active("WinA"));
    EXPECT_NEAR(Window("WinA")->canvasGroup->Alpha(), 1.0f, 1e-4);
}

TEST_F(WindowMgrTest, EachModalWindowHasItsOwnMaskDirectlyBehindIt) {
    WriteWindow("WinA", {{"windowType", "Modal"}, {"mask", true}});
    WriteWindow("WinB", {{"windowType", "Modal"}, {"mask", true}});
    WindowMgr& mgr = WindowMgr::Instance();
    mgr.OpenWindow<WinA>();
    mgr.OpenWindow<WinB>();
    ASSERT_EQ(mgr.maskItemViewList.size(), 2u);
    BaseWindow* a = Window("WinA");
    BaseWindow* b = Window("WinB");
    for (BaseWindow* w : {a, b}) {
        ASSERT_NE(w->mask, nullptr);
        EXPECT_EQ(w->mask->ItemGO->Parent(), w->gameObject().Parent());
        // A sibling with a higher index is drawn later, so an index exactly one lower puts the
        // mask behind its own window and in front of everything before it, including the other
        // window.
        EXPECT_EQ(w->mask->ItemGO->SiblingIndex() + 1, w->gameObject().SiblingIndex());
        EXPECT_EQ(w->mask->ItemGO->Name(), "Mask");
        EXPECT_EQ(w->mask->State, UIMaskState::Use);
    }
    EXPECT_EQ(a->gameObject().Parent(), &UIRootTwoD::Instance().modalCanvas->gameObject());

    // Kept so that the same mask can be recognised after B has closed and opened again.
    MaskItemView* bMask = b->mask;
    mgr.CloseWindow<WinB>();
    EXPECT_EQ(bMask->State, UIMaskState::None);
    EXPECT_FALSE(bMask->ItemGO->ActiveSelf());
    EXPECT_EQ(a->mask->State, UIMaskState::Use) << "only the closed window's mask goes";
    EXPECT_TRUE(a->mask->ItemGO->ActiveSelf());

    mgr.OpenWindow<WinB>();
    EXPECT_EQ(mgr.maskItemViewList.size(), 2u) << "the free mask is used again";
    EXPECT_EQ(b->mask, bMask);
    // A reused mask has to be moved as well: it must again sit directly behind the window that
    // took it.
    EXPECT_EQ(bMask->ItemGO->SiblingIndex() + 1, b->gameObject().SiblingIndex());
}

// The answer is kept between the questions of a frame: every open and close must show in the next one.
TEST_F(WindowMgrTest, ADialogHoldsTheScreenOnlyWhileItIsOpen) {
    WriteWindow("WinA", {{"windowType", "Modal"}});
    WriteWindow("WinB", {});
    WindowMgr& mgr = WindowMgr::Instance();
    // Asking before anything is open makes the manager keep a false answer. No frame runs in this
    // test, so a change of the answer can come only from the opens, the closes and Clear.
    EXPECT_FALSE(mgr.ScreenHeld());
    mgr.OpenWindow<WinB>();
    EXPECT_FALSE(mgr.ScreenHeld()) << "an ordinary window leaves the screen free";
    mgr.OpenWindow<WinA>();
    EXPECT_TRUE(mgr.ScreenHeld());
    // The second question in a row must get the same answer when nothing has changed in between.
    EXPECT_TRUE(mgr.ScreenHeld());
    mgr.CloseWindow<WinA>();
    EXPECT_FALSE(mgr.ScreenHeld()) << "from the moment it starts closing";
    mgr.OpenWindow<WinA>();
    EXPECT_TRUE(mgr.ScreenHeld());
    mgr.Clear();
    EXPECT_FALSE(mgr.ScreenHeld());
}

TEST_F(WindowMgrTest, AMaskStopsTapsReachingTheWindowsBehind) {
    // On the 1334 high screen the centred panel of 1200 begins 67 from the top, while B's default
    // panel of 300 begins at 517. A point at 120 is therefore on A's panel but outside B's.
    WriteWindow("WinA", {}, true, {700, 1200});
    WriteWindow("WinB", {{"windowType", "Modal"}, {"mask", true}});
    WindowMgr& mgr = WindowMgr::Instance();
    mgr.OpenWindow<WinA>();
    Run(0.05);
    // Near the top of the screen only A's big panel is under the point; once B is open, B's mask is.
    const engine::ScreenPoint point{375, 120};
    auto before = engine::ui::UISystem::Get().Raycast(point);
    ASSERT_TRUE(before.has_value());
    EXPECT_TRUE(before->object->IsChildOf(Window("WinA")->gameObject()));
    mgr.OpenWindow<WinB>();
    Run(0.05);
    auto after = engine::ui::UISystem::Get().Raycast(point);
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(after->object, Window("WinB")->mask->ItemGO);
}

TEST_F(WindowMgrTest, OfTwoOverlappingButtonsOnlyTheOneOnTopIsPressed) {
    WriteWindow("WinA", {});
    WriteWindow("WinB", {});
    WindowMgr& mgr = WindowMgr::Instance();
    mgr.OpenWindow<WinA>();
    mgr.OpenWindow<WinB>();  // the same layout, drawn after A on the same canvas
    Run(0.05);
    int a = 0, b = 0;
    auto button = [](const char* win) {
        return Window(win)->gameObject().Find("Root/BG/btnOK")->GetComponent<engine::ui::Button>();
    };
    button("WinA")->onClick.AddListener([&] { ++a; });
    button("WinB")->onClick.AddListener([&] { ++b; });
    const auto centre = button("WinB")->gameObject().GetComponent<engine::ui::RectTransform>()->ScreenRect()->Center();
    auto& ui = engine::ui::UISystem::Get();
    // A press is a Down and an Up with the same pointer id at the same place. Both buttons lie
    // under that point, so the counters show which one received it.
    ui.HandlePointer({engine::PointerEventType::Down, 1, centre, {0, 0}, true});
    ui.HandlePointer({engine::PointerEventType::Up, 1, centre, {0, 0}, true});
    EXPECT_EQ(b, 1);
    EXPECT_EQ(a, 0);
}

TEST_F(WindowMgrTest, ATapAroundACloseOnEmptyWindowClosesIt) {
    WriteWindow("WinA", {{"closeOnEmpty", true}});
    WindowMgr& mgr = WindowMgr::Instance();
    mgr.OpenWindow<WinA>();
    BaseWindow* a = Window("WinA");
    ASSERT_NE(a->emptyClose, nullptr);
    EXPECT_EQ(a->emptyClose->Name(), "EmptyClose");
    // At index 0 the content is drawn over the closing area and is hit first, so a tap on the
    // panel does not reach it.
    EXPECT_EQ(a->emptyClose->SiblingIndex(), 0) << "behind all the window's content";
    Run(0.05);
    // A point near the top of the screen is off the panel.
    auto hit = engine::ui::UISystem::Get().Raycast({375, 40});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object, a->emptyClose);
    EXPECT_TRUE(engine::ui::Tap(*a->emptyClose).ok);
    EXPECT_FALSE(a->hasOpen);
    EXPECT_TRUE(mgr.openList.empty());
}

TEST_F(WindowMgrTest, BrokenResourcesAreReportedAndLeaveNothingBehind) {
    engine::MemoryLogSink log;
    WindowMgr& mgr = WindowMgr::Instance();
    mgr.OpenWindow("Nowhere");
    mgr.CloseWindow("Nowhere");
    mgr.OpenWindow("Nowhere");
    // Three requests for the missing window give a single report of the missing resource, so the
    // failed load is remembered.
    EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                            [](const auto& l) { return l.text.find("无法获得窗口Nowhere资源！") != std::string::npos; }),
              1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "open window fail window is null Nowhere"));
    EXPECT_TRUE(mgr.openList.empty());

    WriteWindow("WinD", {}, /*withScript=*/false);
    EXPECT_EQ(mgr.GetWindow("WinD"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "预制上没有挂对应的脚本:WinD"));

    WriteWindow("WinC", {{"openAnimType", "Custom"}, {"closeAnimType", "Custom"}});
    // Clears the earlier errors so that the next match can only come from opening WinC.
    log.Clear();
    mgr.OpenWindow<WinC>();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "未实现"));
    // No frame has run since the open: an animation type that is not implemented must not keep
    // OnOpen waiting.
    EXPECT_EQ(HookLog().back(), "WinC.OnOpen") << "the hook runs at once";
}

TEST_F(WindowMgrTest, ClosingAWindowNeverOpenedCreatesItClosed) {
    WriteWindow("WinA", {});
    WindowMgr::Instance().CloseWindow<WinA>();
    ASSERT_NE(WinA::Instance(), nullptr);
    EXPECT_FALSE(Active("WinA"));
    // The close stops at creation: ClearMsg, OnPreClose and OnClose are not run for a window that
    // was not open.
    EXPECT_EQ(HookLog(), (Strings{"WinA.InitCtrl"}));
    EXPECT_EQ(WinA::Instance(), Window("WinA")) << "Instance finds the window the manager made";
}

} // namespace
