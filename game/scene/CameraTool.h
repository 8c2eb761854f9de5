// Screen and ground-plane geometry of the game camera: on-screen tests, rays to the ground, quads.
#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"

namespace engine {
class Camera;
}

/// Geometry helpers the camera, the views and the overlays share. Quads are given by four corners in order
/// (p1, p2, p3, p4) in the ground plane (x, z as a 2-vector).
class CameraTool {
public:
    CameraTool() = delete;

    /// The point is in front of the camera and inside its view (viewport 0..1 both ways).
    static bool IsInCameraView(const engine::Vec3& worldPosition, const engine::Camera& cam);
    /// Whether any interface graphic is under the screen point.
    static bool ScenePosOnUI(engine::Vec2 scenePos);
    /// The camera's looking direction through a near-plane point: its forward axis when orthographic, else
    /// from the eye to the point.
    static engine::Vec3 GetCameraDir(const engine::Camera& cam, const engine::Vec3& nearPoint);
    /// Where the line from OriPos along direction reaches the height GoalY (OriPos when it never does).
    static engine::Vec3 TruncatedLines(const engine::Vec3& OriPos, const engine::Vec3& direction, float GoalY);

    static bool IsPointInsideQuad(engine::Vec2 p, engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3, engine::Vec2 p4);
    /// The 3D form tests x and z.
    static bool IsPointInsideQuad(const engine::Vec3& p, const engine::Vec3& p1, const engine::Vec3& p2,
                                  const engine::Vec3& p3, const engine::Vec3& p4);
    static bool IsPointInsideTriangle(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b, engine::Vec2 c);
    /// p and q lie on the same side of the line a-b (or one of them on it).
    static bool IsSameSide(engine::Vec2 p, engine::Vec2 q, engine::Vec2 a, engine::Vec2 b);
    /// z of the cross product of (a, 0) and (b, 0).
    static float CrossProduct(engine::Vec2 a, engine::Vec2 b);
    /// The nearest point of the quad's boundary, edges tried p1-p2, p2-p3, p3-p4, p4-p1 (first wins a tie).
    static engine::Vec2 FindClosestPoint(engine::Vec2 p, engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3,
                                         engine::Vec2 p4);
    /// Projection of p on the segment a-b clamped to it; a segment shorter than 1e-5 gives a.
    static engine::Vec2 GetClosestPointOnLineSegment(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b);
    /// The same with the segment given by its start and direction (length included).
    static engine::Vec2 GetClosestPointOnLineSegment_Dir(engine::Vec2 p, engine::Vec2 start, engine::Vec2 dir);
    /// The nearest active scene object under the screen point; logs "击中物体: " and its name.
    static engine::GameObject* RayCLick(const engine::Camera& cam, const engine::Vec3& scenePos);
};
