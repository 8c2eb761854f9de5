// Rays for picking: from the camera through a screen point into the world, tested against mesh bounds.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Mesh.h"

namespace engine {

class GameObject;
class MeshRenderer;

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f}; ///< unit length
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct RaycastHit {
    MeshRenderer* renderer = nullptr;
    GameObject* object = nullptr;
    float distance = 0;
    glm::vec3 point{0.0f};
};

/// Distance along the ray to where it enters the box (0 when it starts inside); none when it misses.
std::optional<float> IntersectBounds(const Ray& ray, const Bounds& box);
/// The ray against a box given in the local space of a transform: exact for rotated and scaled objects.
std::optional<float> IntersectBounds(const Ray& ray, const Bounds& localBox, const glm::mat4& localToWorld);

/// The nearest active mesh renderer whose mesh bounds the ray meets within maxDistance, among objects on
/// the layers of `layerMask` (bit n for layer n). Objects are tested by their mesh's own box turned with the
/// object, which is what a tap on a boat or a floor needs.
bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = std::numeric_limits<float>::infinity(),
             uint32_t layerMask = ~0u);
/// Every hit, nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                   uint32_t layerMask = ~0u);

} // namespace engine
