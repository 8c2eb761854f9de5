// The game camera: its areas, drags held inside them, pinches, focus moves and the input stack.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/FrameTime.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/frame/Send.h"
#include "game/scene/CameraDragCTR.h"
#include "engine/scene/Template.h"
#include "engine/ui/UISystem.h"
#include "game/scene/CameraMgr.h"
#include "game/scene/SceneComponents.h"
#include "game/scene/CameraTool.h"
#include "game/scene/PlayerInputMgr.h"
#include "game/scene/ViewableCameraArea.h"
#include "tests/game/economy/MessageLog.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

TEST(ViewableCameraAreaTest, OuterCornersMoveAwayFromTheOppositeCornerByTheEdgeRange) {
    ViewableCameraArea area; // the fresh component's corners
    struct Case {
        Four_Angle corner;
        engine::Vec2 opposite;
    };
    const Case cases[] = {{Four_Angle::rightBot, {-8, 38}}, {Four_Angle::leftBot, {13.7f, 38}},
                          {Four_Angle::leftTop, {13.7f, -15}}, {Four_Angle::rightTop, {-8, -15}}};
    for (const auto& c : cases) {
        const engine::Vec2 inner = area.Inner(c.corner);
        const engine::Vec2 outer = area.Outer(c.corner);
        // The two checks pin the direction as well as the distance. A corner moved 10 units
        // sideways would pass the first, but only a move straight along the diagonal makes the
        // distance to the opposite corner grow by the full 10.
        EXPECT_NEAR(glm::length(outer - inner), 10.0f, 1e-4f);
        EXPECT_NEAR(glm::length(outer - c.opposite), glm::length(inner - c.opposite) + 10.0f, 1e-4f);
    }
    area.leftTop = area.rightBot; // a corner on top of its opposite stays put
    // With both corners in one place the diagonal has no length and so no direction. Normalising
    // it would give NaN, which never equals anything, so the exact comparison catches that too.
    // This comes last because it spoils the fresh corners the cases above rely on.
    EXPECT_EQ(area.Outer(Four_Angle::rightBot), area.rightBot);
}

TEST(CameraToolTest, QuadsContainTheirInsideAndGiveTheNearestPointOfTheirEdge) {
    // The corners go round the square, so neighbours in the argument list share an edge. It is the
    // same order as in SetRect: right bottom, left bottom, left top, right top.
    const engine::Vec2 a{10, 0}, b{0, 0}, c{0, 10}, d{10, 10};
    EXPECT_TRUE(CameraTool::IsPointInsideQuad(engine::Vec2{5, 5}, a, b, c, d));
    EXPECT_TRUE(CameraTool::IsPointInsideQuad(engine::Vec2{0, 5}, a, b, c, d)) << "the edge is inside";
    EXPECT_FALSE(CameraTool::IsPointInsideQuad(engine::Vec2{12, 5}, a, b, c, d));
    // (12, 5) lies beside the edge x = 10, so it drops straight onto it and keeps y = 5. (-3, -4)
    // in the next check is past the ends of two edges, so the answer is held at their shared
    // corner.
    EXPECT_EQ(CameraTool::FindClosestPoint({12, 5}, a, b, c, d), engine::Vec2(10, 5));
    EXPECT_EQ(CameraTool::FindClosestPoint({-3, -4}, a, b, c, d), engine::Vec2(0, 0));
    // A segment of no length must give its own end point instead of dividing by its squared length
    // of zero.
    EXPECT_EQ(CameraTool::GetClosestPointOnLineSegment({3, 3}, {1, 1}, {1, 1}), engine::Vec2(1, 1));
}

/// A camera looking straight down at the ground from 100 up, with the game's controller on it.
class CameraDragTest : public ::testing::Test {
protected:
    // The screen size, the input and the frame clock are shared by the whole process, so they are
    // set again before the camera exists. Camera and input get the same 540 x 960, which lets a
    // touch position be read as a screen pixel without scaling.
    void SetUp() override {
        engine::Camera::SetScreenSize({540, 960});
        engine::Input::Get().SetScreen(540, 960, 540, 960);
        engine::Input::Get().Reset();
        engine::GetFrameTime().Reset();
        object = engine::GameObject::Create("Camera");
        object->transform().SetPosition({0, 100, 0});
        object->transform().SetLocalEulerAngles({90, 0, 0});
        auto* cam = object->AddComponent<engine::Camera>();
        cam->projection = engine::Camera::Projection::Orthographic;
        // Half the visible height: the screen shows 100 units of ground over 960 pixels until a
        // test changes the zoom.
        cam->orthographicSize = 50;
        cam->isMain = true;
        ctr = object->AddComponent<CameraDragCTR>();
        // High enough that the speed limit does not decide where a glide stands after the frames a
        // test waits; only the smoothing does.
        ctr->moveSmoothMaxSpeed = 1e6f;
        ctr->groundY = 0;
        engine::GameObject* areas = engine::GameObject::Create("Areas");
        for (auto** a : {&closest, &widest}) {
            *a = engine::GameObject::Create("Area", areas)->AddComponent<ViewableCameraArea>();
            (*a)->EdgeRange = 10;
        }
        // The closest zoom gets the larger area and the widest zoom the smaller one, because a
        // wide view already shows much of the ground around the camera.
        SetRect(*closest, -100, 100, -100, 100);
        SetRect(*widest, -20, 20, -20, 20);
        ctr->AreaMin = closest;
        ctr->AreaMax = widest;
    }
    static void SetRect(ViewableCameraArea& a, float x0, float x1, float z0, float z1) {
        a.rightBot = {x1, z0};
        a.leftBot = {x0, z0};
        a.leftTop = {x0, z1};
        a.rightTop = {x1, z1};
    }
    // The order matters. The clock moves first so the controller smooths over this frame's time,
    // and the input moves on last so that touches made by the test before the call are still new
    // when the controller reads them.
    void Frame() {
        engine::GetFrameTime().BeginFrame(kDt);
        ctr->MainUpdate();
        ctr->CameraDragUpdate();
        ctr->CameraViewSizeInputUpdate();
        engine::Input::Get().BeginFrame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    engine::Vec3 Pos() const { return object->transform().Position(); }
    /// World units per screen pixel.
    float Scale() const { return 2.0f * ctr->CurSize() / 960.0f; }

    engine::GameObject* object = nullptr;
    CameraDragCTR* ctr = nullptr;
    ViewableCameraArea* closest = nullptr;
    ViewableCameraArea* widest = nullptr;
};

TEST_F(CameraDragTest, TheAreaNarrowsFromTheClosestToTheWidestZoom) {
    struct Case {
        float size, right;
    };
    // The edge runs linearly between sizes 25 and 100. 62.5 is halfway, so 100 - 0.5 * 80 = 60.
    // Sizes outside the range, 150 and 10, take the nearer end instead of running on.
    const Case cases[] = {{25, 100}, {62.5f, 60}, {100, 20}, {150, 20}, {10, 100}};
    for (const auto& c : cases) {
        ctr->SetCurSize(c.size);
        EXPECT_NEAR(ctr->GetInner(Four_Angle::rightTop).x, c.right, 1e-3f) << c.size;
    }
    ctr->AreaMax = nullptr;
    // With one of the two areas missing there is nothing to blend, and the corner falls back to
    // zero instead of reading through the null pointer.
    EXPECT_EQ(ctr->GetOut(Four_Angle::leftBot), engine::Vec2(0, 0));
}

TEST_F(CameraDragTest, ADragKeepsTheGrabbedGroundUnderTheFingerUpToTheOuterQuadAndGlidesBackOnRelease) {
    ctr->SetOrSizeImmediately(25); // the closest zoom: inner quad +-100, outer about +-107
    auto& input = engine::Input::Get();
    input.TouchDown(1, {270, 480});
    // The press gets a frame of its own, so the grabbed ground is the point under x = 270 before
    // the finger moves.
    Frame();
    ASSERT_TRUE(ctr->inDrag);
    input.TouchMove(1, {370, 480}); // 100 px to the right: the camera goes left by as much ground
    Frames(90);
    // At size 25 a pixel covers 50 / 960, about 0.052 units, so 100 pixels move the camera about
    // 5.2 units to the left.
    EXPECT_NEAR(Pos().x, -100 * Scale(), 0.05f);
    // Far beyond the area: held at the outer quad.
    input.TouchMove(1, {270 + 100 / Scale() * 3, 480});
    // The finger is now 300 units of ground from where it went down, so a camera that followed
    // freely would end at x = -300.
    Frames(90);
    // The outer corners lie 10 units out along the diagonal of a square, which is 10 * 0.7071
    // along each axis. That puts the left outer edge at about -107.07.
    EXPECT_NEAR(Pos().x, -100 - 10 * 0.7071f, 0.05f);
    input.TouchUp(1, {270 + 100 / Scale() * 3, 480});
    Frames(90);
    EXPECT_FALSE(ctr->inDrag);
    EXPECT_NEAR(Pos().x, -100, 0.05f) << "released outside the inner quad, it glides back to its edge";
}

TEST_F(CameraDragTest, APinchZoomsWithoutMovingTheCameraAndLiftingAFingerEndsIt) {
    auto& input = engine::Input::Get();
    const engine::Vec3 start = Pos();
    input.TouchDown(1, {200, 480});
    input.TouchDown(2, {340, 480});
    Frame();
    EXPECT_TRUE(ctr->isDragging);
    input.TouchMove(1, {150, 480});
    input.TouchMove(2, {390, 480}); // spread by 100 px: zoom in
    Frames(30);
    // orSize is the size the pinch asks for and CurSize the size on screen that glides after it,
    // so both have to fall below the starting 50.
    EXPECT_LT(ctr->orSize, 50.0f);
    EXPECT_LT(ctr->CurSize(), 50.0f);
    // The fingers spread evenly about x = 270, and the comparison is exact: a pinch must not write
    // even a small move to the camera.
    EXPECT_EQ(Pos(), start);
    input.TouchUp(2, {390, 480});
    Frame();
    EXPECT_FALSE(ctr->isDragging);
    input.TouchMove(1, {160, 480});
    Frames(10);
    EXPECT_EQ(Pos(), start) << "the finger left behind does not start a drag";
}

TEST_F(CameraDragTest, AFocusWithASizeFramesTheGoalAtTheScreenPointForThatSizeAndBlocksDragsUntilItSettles) {
    ctr->minGraphicSize = 25;
    ctr->maxGraphicSize = 100;
    // The areas must not hold the camera here. At size 70 the inner right edge is 100 - 0.6 * 80 =
    // 52, but showing the goal at a quarter of the width needs the camera near x = 59.7.
    ctr->EnableViewBlockRange = false;
    // The message is handled by the shared CameraMgr, which has to be pointed at this test's
    // controller before the focus is sent.
    CameraMgr::Instance().cameraDragCTR = ctr;
    const engine::Vec3 goal{40, 0, -30};
    Send::RegisterMsg(SendType::CameraFocus, &CameraMgr::Instance(), &CameraMgr::OnCameraFocus);
    Send::SendMsg(SendType::CameraFocus, {std::any(goal), std::any(engine::Vec2(0.25f, 0.3f)), std::any(70.0f)});
    // The block and the new target size are in place as soon as the message returns, before any
    // frame runs, so no touch can slip in ahead of the glide.
    EXPECT_TRUE(ctr->InnerBlockDrag);
    EXPECT_FLOAT_EQ(ctr->orSize, 70.0f);
    // A drag while the camera glides is ignored.
    engine::Input::Get().TouchDown(1, {270, 480});
    Frame();
    EXPECT_FALSE(ctr->inDrag);
    engine::Input::Get().TouchUp(1, {270, 480});
    Frames(180);
    const engine::Vec3 s = ctr->m_camera->WorldToScreenPoint(goal);
    EXPECT_NEAR(ctr->CurSize(), 70.0f, 0.05f);
    EXPECT_NEAR(s.x, 0.25f * 540, 0.5f);
    // The focus point counts its height from the bottom of the screen while pixels count from the
    // top, so 0.3 becomes 0.7 of 960, which is 672.
    EXPECT_NEAR(s.y, 0.7f * 960, 0.5f);
    EXPECT_FALSE(ctr->InnerBlockDrag);
    engine::Input::Get().TouchDown(1, {270, 480});
    Frame();
    EXPECT_TRUE(ctr->inDrag) << "settled: drags work again";
}

TEST_F(CameraDragTest, APressOnAButtonStartsNoDragAndItsReleaseSaysItBeganOnTheInterface) {
    RegisterSceneComponents();
    // A screen canvas with one button in the lower half of the screen.
    auto ui = engine::Template::FromText("Hud", R"({"name": "Hud", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "Canvas", "renderMode": "screen"}, {"type": "GraphicRaycaster"}],
      "children": [{"name": "btn", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0.5], "sizeDelta": [0, 0]},
        {"type": "Image", "color": "#ffffffff", "raycastTarget": true}, {"type": "Button"}]}]})");
    ASSERT_NE(ui, nullptr);
    ui->Instantiate();
    // The button needs its laid-out rectangle before the first press is tested against it.
    engine::ui::UISystem::Get().Layout();
    PlayerInputMgr::Instance().Init();
    MessageLog log({SendType::PlayerClickUp});
    auto& input = engine::Input::Get();
    struct Case {
        engine::Vec2 at;
        bool onButton;
    };
    // Touch y runs down from the top, so 800 falls on the button in the lower half and 200 on the
    // empty upper half.
    for (const Case c : {Case{{270, 800}, true}, Case{{270, 200}, false}}) {
        log.sent.clear();
        input.TouchDown(1, c.at);
        // The input manager has to run before Frame, which ends by starting the next input frame;
        // afterwards the press or release would no longer be new.
        PlayerInputMgr::Instance().Update();
        Frame();
        EXPECT_EQ(ctr->inDrag, !c.onButton) << c.at.y;
        input.TouchUp(1, c.at);
        PlayerInputMgr::Instance().Update();
        Frame();
        ASSERT_EQ(log.Of(SendType::PlayerClickUp).size(), 1u);
        const auto mes = MsgArg<ClickMesWithUI>(log.Of(SendType::PlayerClickUp)[0], 2);
        EXPECT_EQ(mes.isPointUI, c.onButton) << c.at.y;
        EXPECT_EQ(mes.isPointButton, c.onButton) << c.at.y;
    }
}

class InputStackTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Input::Get().Reset();
        inputs.Init();
    }
    PlayerInputMgr& inputs = PlayerInputMgr::Instance();
};

TEST_F(InputStackTest, OnlyTheTopStateTurnsPressesIntoMessages) {
    MessageLog log({SendType::PlayerClickDown, SendType::PlayerClickUp});
    // Press and release fall in separate input frames, and the finger lifts 3 pixels further right
    // so the two points in the release message can be told apart.
    auto tap = [&] {
        engine::Input::Get().BeginFrame();
        engine::Input::Get().TouchDown(1, {100, 200});
        inputs.Update();
        engine::Input::Get().BeginFrame();
        engine::Input::Get().TouchUp(1, {103, 200});
        inputs.Update();
    };
    tap();
    ASSERT_EQ(log.Of(SendType::PlayerClickDown).size(), 1u);
    const auto up = log.Of(SendType::PlayerClickUp);
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(MsgArg<engine::Vec3>(up[0], 0), engine::Vec3(100, 200, 0));
    EXPECT_EQ(MsgArg<engine::Vec3>(up[0], 1), engine::Vec3(103, 200, 0));
    EXPECT_FALSE(MsgArg<ClickMesWithUI>(up[0], 2).isPointUI);

    inputs.ChangeState(PlayerInputEnum::BlockInput);
    tap();
    // The log is not cleared between taps, so the count stays at the first tap's two messages and
    // reaches four only after the state is changed back.
    EXPECT_EQ(log.sent.size(), 2u) << "the blocking state swallows the tap";
    inputs.ChangeState(PlayerInputEnum::GameInput);
    tap();
    EXPECT_EQ(log.sent.size(), 4u);
}

TEST_F(InputStackTest, UnknownAndDoubleRegistrationsAreLoggedAndChangeNothing) {
    engine::MemoryLogSink sink;
    // The key is already taken, so the new state must be refused and the registered one kept.
    inputs.LogStates(PlayerInputEnum::GameInput, std::make_unique<BlockInputState>());
    PlayerInputState* top = inputs.CurState();
    inputs.LogState.erase(PlayerInputEnum::BlockInput);
    inputs.PushState(PlayerInputEnum::BlockInput);
    // The lookup has to come before the current state is taken off. Otherwise a change to an
    // unknown state would leave the stack empty and input dead.
    inputs.ChangeState(PlayerInputEnum::BlockInput);
    EXPECT_EQ(inputs.CurState(), top);
    EXPECT_EQ(inputs.InputStack.size(), 1u);
    EXPECT_TRUE(sink.Contains("已经存在对应的输入状态"));
    int unknown = 0;
    for (const auto& line : sink.Lines()) unknown += line.text == "没有对应的输入状态" ? 1 : 0;
    // One line from the failed push and one from the failed change.
    EXPECT_EQ(unknown, 2);
    EXPECT_EQ(inputs.ExitCurState(), top);
    // Leaving an empty stack gives null, which also shows that the failed calls left nothing extra
    // on it.
    EXPECT_EQ(inputs.ExitCurState(), nullptr);
}

} // namespace
