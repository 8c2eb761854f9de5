#include "engine/render/Mesh.h"

#include <atomic>

#include <glm/glm.hpp>

namespace engine {

namespace {
std::atomic<uint32_t> g_nextMeshId{1};
}

void Bounds::Encapsulate(const glm::vec3& p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
}

void Bounds::Encapsulate(const Bounds& b) {
    if (!b.Valid()) return;
    Encapsulate(b.min);
    Encapsulate(b.max);
}

Bounds Bounds::Transformed(const glm::mat4& m) const {
    Bounds out;
    if (!Valid()) return out;
    for (int i = 0; i < 8; ++i) {
        glm::vec3 c{(i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z};
        out.Encapsulate(glm::vec3(m * glm::vec4(c, 1.0f)));
    }
    return out;
}

Mesh::Mesh() : m_id(g_nextMeshId++) {}
Mesh::Mesh(std::string n) : name(std::move(n)), m_id(g_nextMeshId++) {}

Mesh::Mesh(const Mesh& other)
    : name(other.name), vertices(other.vertices), indices(other.indices), m_bounds(other.m_bounds),
      m_id(g_nextMeshId++) {}

Mesh& Mesh::operator=(const Mesh& other) {
    if (this != &other) {
        name = other.name;
        vertices = other.vertices;
        indices = other.indices;
        m_bounds = other.m_bounds;
        ++m_version;
    }
    return *this;
}

void Mesh::Changed() {
    m_bounds = Bounds{};
    for (const auto& v : vertices)
        m_bounds.Encapsulate(v.position);
    ++m_version;
}

void Mesh::Append(const Mesh& other, const glm::mat4& transform) {
    const uint32_t base = uint32_t(vertices.size());
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (MeshVertex v : other.vertices) {
        v.position = glm::vec3(transform * glm::vec4(v.position, 1.0f));
        v.normal = glm::normalize(normalMatrix * v.normal);
        vertices.push_back(v);
        // Only the new part can widen the bounds: a merge of many pieces stays linear.
        m_bounds.Encapsulate(v.position);
    }
    for (uint32_t i : other.indices)
        indices.push_back(base + i);
    ++m_version;
}

} // namespace engine
