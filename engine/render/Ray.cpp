#include "engine/render/Ray.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <glm/glm.hpp>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace engine {

std::optional<float> IntersectBounds(const Ray& ray, const Bounds& box) {
    if (!box.Valid()) return std::nullopt;
    float tMin = 0.0f, tMax = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float o = ray.origin[axis], d = ray.direction[axis];
        if (std::abs(d) < 1e-12f) {
            if (o < box.min[axis] || o > box.max[axis]) return std::nullopt;
            continue;
        }
        float t0 = (box.min[axis] - o) / d, t1 = (box.max[axis] - o) / d;
        if (t0 > t1) std::swap(t0, t1);
        tMin = std::max(tMin, t0);
        tMax = std::min(tMax, t1);
        if (tMin > tMax) return std::nullopt;
    }
    return tMin;
}

std::optional<float> IntersectBounds(const Ray& ray, const Bounds& localBox, const glm::mat4& localToWorld) {
    // An object scaled to nothing (a pop-up tweened away) has no inverse and cannot be hit.
    if (std::abs(glm::determinant(localToWorld)) < 1e-12f) return std::nullopt;
    const glm::mat4 toLocal = glm::inverse(localToWorld);
    Ray local{glm::vec3(toLocal * glm::vec4(ray.origin, 1.0f)),
              glm::vec3(toLocal * glm::vec4(ray.direction, 0.0f))};
    // The local direction is not unit length under scale; the parameter t is then the same along both rays,
    // and since the world direction is unit length it is the world distance.
    return IntersectBounds(local, localBox);
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask) {
    std::vector<RaycastHit> hits;
    for (MeshRenderer* r : MeshRenderer::Active()) {
        if (!r->mesh) continue;
        const int layer = r->gameObject().Layer();
        if (layer < 0 || layer > 31 || !(layerMask & (1u << layer))) continue;
        auto t = IntersectBounds(ray, r->mesh->GetBounds(), r->transform().LocalToWorldMatrix());
        if (!t || *t > maxDistance) continue;
        hits.push_back(RaycastHit{r, &r->gameObject(), *t, ray.GetPoint(*t)});
    }
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask) {
    auto hits = RaycastAll(ray, maxDistance, layerMask);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

} // namespace engine
