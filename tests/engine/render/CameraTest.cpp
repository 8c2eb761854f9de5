#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Ray.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

Camera* MakeCamera(Camera::Projection projection) {
    Camera::SetScreenSize({540, 960});
    GameObject* o = GameObject::Create("Camera");
    o->transform().SetPosition({3, 8, -12});
    o->transform().LookAt({0, 0, 0});
    auto* cam = o->AddComponent<Camera>();
    cam->projection = projection;
    cam->orthographicSize = 6;
    cam->fieldOfView = 45;
    return cam;
}

MeshRenderer* MakeBox(const char* name, glm::vec3 position, glm::vec3 size, int layer = 0) {
    GameObject* o = GameObject::Create(name);
    o->transform().SetPosition(position);
    o->SetLayer(layer);
    auto* r = o->AddComponent<MeshRenderer>();
    r->mesh = std::make_shared<Mesh>(MeshBuilder::Box(size, Color::White()));
    return r;
}

/// Each case leaves an empty scene behind, so the cases also run one after another in one process.
class SceneTest : public ::testing::Test {
  protected:
    void TearDown() override { Scene::Instance().Clear(); }
};
using CameraConversion = SceneTest;
using Picking = SceneTest;

} // namespace

TEST_F(CameraConversion, WorldAndScreenConvertBothWays) {
    for (auto projection : {Camera::Projection::Perspective, Camera::Projection::Orthographic}) {
        Camera* cam = MakeCamera(projection);
        for (glm::vec3 p :
             {glm::vec3(0, 0, 0), glm::vec3(2, 1, 3), glm::vec3(-4, 0.5f, -2), glm::vec3(1, 5, 8)}) {
            const glm::vec3 screen = cam->WorldToScreenPoint(p);
            const glm::vec3 back = cam->ScreenToWorldPoint(screen);
            EXPECT_NEAR(glm::distance(back, p), 0.0f, 1e-3f) << int(projection) << " " << p.x << "," << p.y;
            // The ray through the point's screen position passes through the point.
            const Ray ray = cam->ScreenPointToRay(glm::vec2(screen));
            const float along = glm::dot(p - ray.origin, ray.direction);
            EXPECT_NEAR(glm::distance(ray.GetPoint(along), p), 0.0f, 1e-3f);
        }
        // The point looked at is the centre of the screen; z is its distance along the view.
        const glm::vec3 centre = cam->WorldToScreenPoint({0, 0, 0});
        EXPECT_NEAR(centre.x, 270.0f, 0.01f);
        EXPECT_NEAR(centre.y, 480.0f, 0.01f);
        EXPECT_NEAR(centre.z, glm::length(glm::vec3(3, 8, -12)), 1e-3f);
        Scene::Instance().Clear();
    }
}

TEST_F(CameraConversion, ScreenYGrowsDownAndViewportsOffsetPoints) {
    Camera* cam = MakeCamera(Camera::Projection::Perspective);
    const glm::vec3 high = cam->WorldToScreenPoint({0, 2, 0});
    const glm::vec3 low = cam->WorldToScreenPoint({0, -2, 0});
    EXPECT_LT(high.y, low.y);
    // Looking along +Z (from behind and above), +X is on the right of the screen.
    EXPECT_GT(cam->WorldToScreenPoint({1, 0, 0}).x, cam->WorldToScreenPoint({-1, 0, 0}).x);
    cam->viewport = {0.5f, 0.5f, 0.5f, 0.5f};
    const glm::vec3 centre = cam->WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(centre.x, 405.0f, 0.01f);
    EXPECT_NEAR(centre.y, 720.0f, 0.01f);
}

TEST_F(Picking, PicksTheNearestBoxOnTheAskedLayers) {
    Camera* cam = MakeCamera(Camera::Projection::Perspective);
    MeshRenderer* nearBox = MakeBox("Near", {0, 0, -3}, {1, 1, 1}, 5);
    MeshRenderer* farBox = MakeBox("Far", {0, 0, 0}, {1, 1, 1}, 0);
    MakeBox("Aside", {6, 0, 0}, {1, 1, 1});

    // Aim at the far box; the near one sits on the line of sight from this camera only partly, so aim
    // through both by using a ray along the axis.
    Ray ray{{0, 0, -10}, {0, 0, 1}};
    RaycastHit hit;
    ASSERT_TRUE(Raycast(ray, hit));
    EXPECT_EQ(hit.renderer, nearBox);
    EXPECT_NEAR(hit.distance, 6.5f, 1e-4f);
    EXPECT_NEAR(hit.point.z, -3.5f, 1e-4f);
    ASSERT_TRUE(Raycast(ray, hit, 100.0f, ~(1u << 5)));
    EXPECT_EQ(hit.renderer, farBox);
    EXPECT_FALSE(Raycast(ray, hit, 5.0f)); // too short to reach
    EXPECT_EQ(RaycastAll(ray).size(), 2u);

    // Through the screen: the box under the camera's centre is found.
    ASSERT_TRUE(
        Raycast(cam->ScreenPointToRay(glm::vec2(cam->WorldToScreenPoint({0, 0, 0}))), hit, 1000.0f, 1u));
    EXPECT_EQ(hit.renderer, farBox);

    // Inactive objects cannot be tapped.
    nearBox->gameObject().SetActive(false);
    ASSERT_TRUE(Raycast(ray, hit));
    EXPECT_EQ(hit.renderer, farBox);
}

TEST_F(Picking, TurnedAndScaledObjectsAreHitOnTheirOwnBox) {
    // A long thin box turned 45 degrees: its world AABB would catch a ray that misses the box itself.
    MeshRenderer* plank = MakeBox("Plank", {0, 0, 0}, {4, 0.2f, 0.2f});
    plank->transform().SetEulerAngles({0, 45, 0});
    RaycastHit hit;
    // It lies along one diagonal of its world box; rays straight down on both corners of the other diagonal
    // would all hit that box, but only the one over the plank hits the plank.
    const bool first = Raycast(Ray{{1.3f, 10, 1.3f}, {0, -1, 0}}, hit);
    const bool second = Raycast(Ray{{1.3f, 10, -1.3f}, {0, -1, 0}}, hit);
    EXPECT_NE(first, second);
    EXPECT_NEAR(hit.distance, 9.9f, 1e-3f); // its top face is 0.1 above the centre

    plank->transform().SetEulerAngles({0, 0, 0});
    plank->transform().SetLocalScale({1, 10, 1}); // now 2 units tall
    EXPECT_TRUE(Raycast(Ray{{0, 0.9f, -10}, {0, 0, 1}}, hit));
    EXPECT_NEAR(hit.distance, 9.9f, 1e-3f);

    // Scaled to nothing (tweened away), it can no longer be tapped anywhere.
    plank->transform().SetLocalScale({0, 0, 0});
    EXPECT_FALSE(Raycast(Ray{{0, 0, -10}, {0, 0, 1}}, hit));
    EXPECT_FALSE(Raycast(Ray{{5, 5, -10}, {0, 0, 1}}, hit));
}
