/*
 * Stateless geometry behind camera limits and picking. The quad and triangle tests reduce to
 * side-of-line checks built on the 2D cross product, and the closest-point search reduces to
 * clamped projections on single edges. The remaining helpers convert between world and screen
 * through the camera passed in, or ask the interface and the ray cast what lies under a point.
 */
#include "game/scene/CameraTool.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Ray.h"
#include "engine/ui/UISystem.h"

bool CameraTool::IsInCameraView(const engine::Vec3& worldPosition, const engine::Camera& cam) {
    const engine::Vec3 screen = cam.WorldToScreenPoint(worldPosition);
    const engine::RectF rect = cam.PixelRect();
    // Guards the divisions below: a view without area shows nothing.
    if (rect.Empty()) return false;
    // Pixels become a fraction of the view: with the rectangle starting at 100 and 800 wide, a
    // screen x of 500 gives 0.5. Both borders count as inside.
    const float x = (screen.x - rect.x) / rect.w;
    const float y = (screen.y - rect.y) / rect.h;
    return x >= 0.0f && x <= 1.0f && y >= 0.0f && y <= 1.0f && screen.z > 0.0f;
}

bool CameraTool::ScenePosOnUI(engine::Vec2 scenePos) { return engine::ui::UISystem::Get().IsPointerOverUI(scenePos); }

engine::Vec3 CameraTool::GetCameraDir(const engine::Camera& cam, const engine::Vec3& nearPoint) {
    if (cam.projection == engine::Camera::Projection::Orthographic) return cam.transform().Forward();
    const engine::Vec3 d = nearPoint - cam.transform().Position();
    const float len = glm::length(d);
    // A point practically at the eye gives no direction to normalise, so the forward axis stands
    // in.
    return len > 1e-6f ? d / len : cam.transform().Forward();
}

engine::Vec3 CameraTool::TruncatedLines(const engine::Vec3& OriPos, const engine::Vec3& direction, float GoalY) {
    if (std::fabs(direction.y) < 1e-6f) return OriPos;
    // The direction need not have unit length, as t counts multiples of it. From height 20 with
    // direction y -0.5, height -5 is reached at t = 50. A negative t is kept, so the result can
    // lie behind OriPos.
    const float t = (GoalY - OriPos.y) / direction.y;
    return OriPos + direction * t;
}

float CameraTool::CrossProduct(engine::Vec2 a, engine::Vec2 b) { return a.x * b.y - a.y * b.x; }

bool CameraTool::IsSameSide(engine::Vec2 p, engine::Vec2 q, engine::Vec2 a, engine::Vec2 b) {
    const float c1 = CrossProduct(b - a, p - a);
    const float c2 = CrossProduct(b - a, q - a);
    // The signs agree when the product is not negative, and a point on the line gives 0 and
    // passes. For the line (0,0)-(4,0), the points (1,2) and (3,-1) give 8 and -4, so they are on
    // different sides.
    return c1 * c2 >= 0.0f;
}

bool CameraTool::IsPointInsideTriangle(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b, engine::Vec2 c) {
    return IsSameSide(p, a, b, c) && IsSameSide(p, b, a, c) && IsSameSide(p, c, a, b);
}

// Holds for convex quads with corners in order around the outline; clockwise or counter-clockwise
// makes no difference, since sides are only compared with each other.
bool CameraTool::IsPointInsideQuad(engine::Vec2 p, engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3, engine::Vec2 p4) {
    // For every edge the point must lie on the side of a corner that is not on that edge.
    return IsSameSide(p, p3, p1, p2) && IsSameSide(p, p4, p2, p3) && IsSameSide(p, p1, p3, p4) &&
           IsSameSide(p, p2, p4, p1);
}

bool CameraTool::IsPointInsideQuad(const engine::Vec3& p, const engine::Vec3& p1, const engine::Vec3& p2,
                                   const engine::Vec3& p3, const engine::Vec3& p4) {
    return IsPointInsideQuad(engine::Vec2(p.x, p.z), {p1.x, p1.z}, {p2.x, p2.z}, {p3.x, p3.z}, {p4.x, p4.z});
}

engine::Vec2 CameraTool::GetClosestPointOnLineSegment(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b) {
    return GetClosestPointOnLineSegment_Dir(p, a, b - a);
}

engine::Vec2 CameraTool::GetClosestPointOnLineSegment_Dir(engine::Vec2 p, engine::Vec2 start, engine::Vec2 dir) {
    const float len2 = dir.x * dir.x + dir.y * dir.y;
    if (len2 < 1e-10f) return start;
    // t is the position along the segment, 0 at its start and 1 at its end. With start (0,0) and
    // dir (10,0), the point (3,5) gives 0.3 and lands on (3,0), while (12,5) gives 1.2, is clamped
    // to 1 and lands on (10,0).
    float t = ((p.x - start.x) * dir.x + (p.y - start.y) * dir.y) / len2;
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return start + dir * t;
}

engine::Vec2 CameraTool::FindClosestPoint(engine::Vec2 p, engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3,
                                          engine::Vec2 p4) {
    // The first corner is repeated at the end so that the loop also covers the closing edge p4-p1.
    const engine::Vec2 corners[5] = {p1, p2, p3, p4, p1};
    engine::Vec2 best = p1;
    float bestD = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 4; ++i) {
        const engine::Vec2 c = GetClosestPointOnLineSegment(p, corners[i], corners[i + 1]);
        const engine::Vec2 d = c - p;
        // Squared distances order the same way as real ones, so no root is needed. A point inside
        // the quad is also moved to the boundary, so callers that want it unchanged must test for
        // that first.
        const float dist = d.x * d.x + d.y * d.y;
        if (dist < bestD) {
            bestD = dist;
            best = c;
        }
    }
    return best;
}

engine::GameObject* CameraTool::RayCLick(const engine::Camera& cam, const engine::Vec3& scenePos) {
    engine::RaycastHit hit;
    // The camera's culling mask limits the ray to the layers it draws, and the z of scenePos is
    // ignored.
    if (!engine::Raycast(cam.ScreenPointToRay({scenePos.x, scenePos.y}), hit, std::numeric_limits<float>::infinity(),
                         cam.cullingMask) ||
        hit.object == nullptr)
        return nullptr;
    engine::LogInfo("击中物体: " + hit.object->Name());
    return hit.object;
}
