// Every canal of both layouts framed whole: its level panel and locks inside the free band of the screen, at
// a zoom the player can reach, where a drag does not pull the camera away.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "game/scene/CameraFraming.h"
#include "tests/game/scene/HarbourWorld.h"

namespace {

class CameraFramingTest : public HarbourWorld {};

TEST_F(CameraFramingTest, EveryCanalOfBothLayoutsFitsTheFreeBandOfThePortraitScreen) {
    CameraDragCTR& ctr = CameraDragCTR::Instance();
    for (int factory : {1, 2}) {
        // The camera keeps to the areas of the layout on show.
        FactoryMgr::Instance().SetCurFactoryID(factory);
        CameraMgr::Instance().RefreshCameraMoveRange();
        for (int floor = 1; floor <= 5; ++floor) {
            SCOPED_TRACE("factory " + std::to_string(factory) + " floor " + std::to_string(floor));
            ASSERT_TRUE(CameraMgr::Instance().FrameFloor(floor, factory, false));
            const std::vector<engine::Vec3> points = CameraFraming::FloorPoints(floor, factory);
            ASSERT_FALSE(points.empty());
            EXPECT_LE(ctr.OrSize(), ctr.maxGraphicSize - 1.0f) << "framed without the zoom limit cutting it";
            for (const engine::Vec3& p : points) {
                const engine::Vec3 s = ctr.m_camera->WorldToScreenPoint(p);
                EXPECT_GE(s.x, -1.0f);
                EXPECT_LE(s.x, 541.0f);
                EXPECT_GE(s.y, CameraFraming::kFreeTop * 960.0f - 1.0f) << "under the currency bar";
                EXPECT_LE(s.y, CameraFraming::kFreeBottom * 960.0f + 1.0f) << "under the bottom panel";
            }
            // A drag that lets go here leaves the camera where it is.
            EXPECT_FALSE(ctr.OutMainRange());
            EXPECT_FALSE(ctr.IsOutEdge(ctr.targetPos));
        }
    }
}

TEST(CameraFramingPointsTest, NoPointsOrACameraThatCannotMoveOverTheGroundFrameNothing) {
    const engine::Vec3 cam{0, 100, 0};
    EXPECT_FALSE(CameraFraming::FramePoints({}, cam, {1, 0, 0}, {0, 0, 1}, 0.5f).has_value());
    // Screen axes that both run up and down: no move over the ground changes what is seen.
    EXPECT_FALSE(CameraFraming::FramePoints({{1, 2, 3}}, cam, {0, 1, 0}, {0, 1, 0}, 0.5f).has_value());
    // One point straight below a camera looking down: it goes to the middle of the free band.
    const auto shot = CameraFraming::FramePoints({{10, 0, 20}, {30, 0, 20}}, cam, {1, 0, 0}, {0, 0, 1}, 0.5f);
    ASSERT_TRUE(shot.has_value());
    EXPECT_FLOAT_EQ(shot->position.x, 20.0f);
    EXPECT_FLOAT_EQ(shot->position.y, 100.0f);
    const float bandMiddle = (CameraFraming::kFreeTop + CameraFraming::kFreeBottom) / 2.0f;
    EXPECT_NEAR(shot->position.z, 20.0f + (bandMiddle - 0.5f) * 2.0f * shot->size, 1e-3f);
    EXPECT_NEAR(shot->size, 20.0f / (2.0f * 0.5f * CameraFraming::kFreeWidth), 1e-3f);
}

} // namespace
