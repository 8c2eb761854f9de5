// A trail: a ribbon left behind a moving object (a boat's wake, a flying coin's streak).
#pragma once

#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace engine {

class Batch2D;

/// A trail remembers where its object has been over the last `time` seconds (a point whenever it has moved
/// `minVertexDistance`) and draws a ribbon through those points on screen, `startWidth` wide at the object,
/// narrowing to `endWidth` and fading from `startColor` to `endColor` at the old end. Its points live in a
/// ring of fixed size, so a trail allocates nothing once made.
///
/// Template keys: "time", "minVertexDistance", "startWidth", "endWidth", "startColor", "endColor",
/// "maxPoints", "unscaledTime".
class TrailRenderer : public Component {
  public:
    TrailRenderer() = default;
    TrailRenderer(const TrailRenderer& other);
    bool Load(const nlohmann::json& data) override;

    /// Records the object's position; points older than `time` fall off.
    void Step(float dt);
    void Clear();
    int PointCount() const { return static_cast<int>(m_points.size()); }
    /// Oldest first.
    Vec3 PointAt(int i) const { return m_points[static_cast<size_t>(i)].position; }
    /// One quad per segment, widths in world units times `pixelsPerUnit`.
    void Draw(Batch2D& batch, const ParticleSystem::ProjectFn& project, float pixelsPerUnit,
              float alpha = 1.0f);

    float time = 0.5f;
    float minVertexDistance = 0.1f;
    float startWidth = 0.3f;
    float endWidth = 0.0f;
    Vec4 startColor{1.0f};
    Vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    int maxPoints = 64;
    bool unscaledTime = false;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    struct Point {
        Vec3 position;
        float age;
    };
    std::vector<Point> m_points;
};

} // namespace engine
