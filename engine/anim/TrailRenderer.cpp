/*
 * Keeps a list of world positions with their ages, oldest first, and draws it as a ribbon of flat
 * quads. Step() ages the points, drops the expired ones and then records or moves the newest;
 * Draw() joins neighbours and takes width and colour from their ages. The AnimationSystem knows
 * the trail only while it is enabled.
 */
#include "engine/anim/TrailRenderer.h"

#include <algorithm>
#include <array>

#include "engine/anim/AnimJson.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/render/Batch2D.h"
#include "engine/scene/GameObject.h"

namespace engine {

// The copy gets the settings but no points, so it doesn't inherit a ribbon from where the original
// has been.
TrailRenderer::TrailRenderer(const TrailRenderer& other)
    : Component(other), time(other.time), minVertexDistance(other.minVertexDistance),
      startWidth(other.startWidth), endWidth(other.endWidth), startColor(other.startColor),
      endColor(other.endColor), maxPoints(other.maxPoints), unscaledTime(other.unscaledTime) {}

bool TrailRenderer::Load(const nlohmann::json& data) {
    const char* kind = "TrailRenderer";
    animjson::Read(data, "time", time, kind);
    animjson::Read(data, "minVertexDistance", minVertexDistance, kind);
    animjson::Read(data, "startWidth", startWidth, kind);
    animjson::Read(data, "endWidth", endWidth, kind);
    animjson::ReadColor(data, "startColor", startColor, kind);
    animjson::ReadColor(data, "endColor", endColor, kind);
    animjson::Read(data, "maxPoints", maxPoints, kind);
    animjson::Read(data, "unscaledTime", unscaledTime, kind);
    // A segment needs two points, and Step() casts this to size_t, so it has to be positive.
    maxPoints = std::clamp(maxPoints, 2, 1024);
    return true;
}

// Useful after moving the object in a jump: points still alive would otherwise be joined to the
// new place by one long segment.
void TrailRenderer::Clear() {
    m_points.clear();
}

void TrailRenderer::Step(float dt) {
    // Reserved up front, so that adding points up to the limit doesn't reallocate.
    if (m_points.capacity() < static_cast<size_t>(maxPoints))
        m_points.reserve(static_cast<size_t>(maxPoints));
    for (Point& p : m_points)
        p.age += dt;
    // Runs before a point is added, so a new one starts at age 0. A point aged exactly `time`
    // stays, at the end width and colour.
    std::erase_if(m_points, [this](const Point& p) { return p.age > time; });
    const Vec3 here = transform().Position();
    // The empty test has to come first, as back() needs a point.
    if (m_points.empty() || glm::length(here - m_points.back().position) >= minVertexDistance) {
        // At the limit the oldest point makes room, which can shorten the trail before `time` is
        // up.
        if (static_cast<int>(m_points.size()) >= maxPoints) m_points.erase(m_points.begin());
        m_points.push_back({here, 0.0f});
    } else {
        // The head follows the object between recorded points.
        m_points.back().position = here;
    }
}

void TrailRenderer::Draw(Batch2D& batch, const ParticleSystem::ProjectFn& project, float pixelsPerUnit,
                         float alpha) {
    if (m_points.size() < 2 || !project || time <= 0.0f) return;
    // Half the width in pixels, as the quad extends to both sides of the line: 0.3 narrowing to 0
    // gives 7.5 at half the time with 100 pixels per unit.
    auto widthAt = [&](float age) {
        const float f = std::clamp(age / time, 0.0f, 1.0f);
        return (startWidth + (endWidth - startWidth) * f) * pixelsPerUnit * 0.5f;
    };
    auto colorAt = [&](float age) {
        const float f = std::clamp(age / time, 0.0f, 1.0f);
        Vec4 c = startColor + (endColor - startColor) * f;
        return Color{c.r, c.g, c.b, c.a * alpha};
    };
    for (size_t i = 0; i + 1 < m_points.size(); ++i) {
        auto a = project(m_points[i].position);
        auto b = project(m_points[i + 1].position);
        // Normalising a zero-length segment would give NaN. A point that can't be projected leaves
        // a gap.
        if (!a || !b || *a == *b) continue;
        glm::vec2 dir = glm::normalize(*b - *a);
        glm::vec2 side{-dir.y, dir.x};
        const float wa = widthAt(m_points[i].age), wb = widthAt(m_points[i + 1].age);
        const std::array<glm::vec2, 4> q = {*a + side * wa, *b + side * wb, *b - side * wb, *a - side * wa};
        // Width varies along the quad, but its colour is flat, taken from the older end.
        batch.DrawQuad(nullptr, q, RectF::Unit(), colorAt(m_points[i].age));
    }
}

void TrailRenderer::OnEnable() {
    AnimationSystem::Get().Add(this);
}
void TrailRenderer::OnDisable() {
    AnimationSystem::Get().Remove(this);
}

} // namespace engine
