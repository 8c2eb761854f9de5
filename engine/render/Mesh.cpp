/*
 * Packs vertices, maintains bounding boxes, and lets a mesh drop its triangles and read them back
 * on demand. ReleaseTriangles empties both lists and remembers the index count; Triangles refills
 * them through the reload function. Copying and Append go through Triangles, so a released source
 * works too. Content changes raise the version, while a new or copied mesh takes a fresh id.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include <glm/glm.hpp>

namespace engine {

namespace {
std::atomic<uint32_t> g_nextMeshId{1};

uint32_t PackSnorm10(float v) {
    // For example 0.5 gives 255.5, rounded to 256; -1 gives -511, stored in ten bits as 513.
    const int i = static_cast<int>(std::lround(std::clamp(v, -1.0f, 1.0f) * 511.0f));
    return static_cast<uint32_t>(i) & 0x3ffu;
}

float UnpackSnorm10(uint32_t bits) {
    // Sign-extend the ten bits; -512 reads as -1, as GL reads it.
    const int i = static_cast<int>(bits << 22) >> 22;
    return std::max(static_cast<float>(i) / 511.0f, -1.0f);
}
} // namespace

MeshVertex::MeshVertex(glm::vec3 p, glm::vec3 n, glm::vec4 c, glm::vec2 t) : position(p), uv(t) {
    SetNormal(n);
    SetColor(c);
}

glm::vec3 MeshVertex::Normal() const {
    const glm::vec3 n{UnpackSnorm10(normal), UnpackSnorm10(normal >> 10), UnpackSnorm10(normal >> 20)};
    const float len = glm::length(n);
    // A zero normal is returned as it is, avoiding a division by zero.
    return len > 0.0f ? n / len : n;
}

void MeshVertex::SetNormal(glm::vec3 n) {
    normal = PackSnorm10(n.x) | (PackSnorm10(n.y) << 10) | (PackSnorm10(n.z) << 20);
}

glm::vec4 MeshVertex::Color() const {
    return glm::vec4(color) / 255.0f;
}

void MeshVertex::SetColor(glm::vec4 c) {
    color = glm::u8vec4(glm::round(glm::clamp(c, 0.0f, 1.0f) * 255.0f));
}

void Bounds::Encapsulate(const glm::vec3& p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
}

void Bounds::Encapsulate(const Bounds& b) {
    // An empty box holds extreme values in min and max; adding them as points would stretch this
    // box over everything.
    if (!b.Valid()) return;
    Encapsulate(b.min);
    Encapsulate(b.max);
}

Bounds Bounds::Transformed(const glm::mat4& m) const {
    Bounds out;
    if (!Valid()) return out;
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the corner: 5 takes max.x, min.y and max.z.
        glm::vec3 c{(i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z};
        out.Encapsulate(glm::vec3(m * glm::vec4(c, 1.0f)));
    }
    return out;
}

Mesh::Mesh() : m_id(g_nextMeshId++) {}
Mesh::Mesh(std::string n) : name(std::move(n)), m_id(g_nextMeshId++) {}

// Vertices are initialized before indices, so the Triangles call has refilled both lists by the
// time the indices are copied. The reload function is not copied, so the copy keeps its triangles
// in memory.
Mesh::Mesh(const Mesh& other)
    : name(other.name), vertices(other.Triangles().vertices), indices(other.indices), m_bounds(other.m_bounds),
      m_id(g_nextMeshId++) {}

Mesh& Mesh::operator=(const Mesh& other) {
    if (this != &other) {
        name = other.name;
        vertices = other.Triangles().vertices;
        indices = other.indices;
        m_reload = nullptr;
        m_released = false;
        m_bounds = other.m_bounds;
        ++m_version;
    }
    return *this;
}

void Mesh::ReleaseTriangles() const {
    if (!m_reload || m_released) return;
    m_releasedIndices = indices.size();
    // Swapping with an empty vector gives the memory back; clear would keep the capacity.
    std::vector<MeshVertex>().swap(vertices);
    std::vector<uint32_t>().swap(indices);
    m_released = true;
}

const Mesh& Mesh::Triangles() const {
    if (m_released) {
        // Cleared before the attempt, so a failed reload is not tried again and the mesh stays
        // empty.
        m_released = false;
        // The source gone or damaged since: an empty mesh draws nothing rather than garbage.
        if (!m_reload(vertices, indices) || indices.size() != m_releasedIndices) {
            vertices.clear();
            indices.clear();
        }
    }
    return *this;
}

void Mesh::Changed() {
    // Starting from an empty box lets the bounds shrink as well as grow.
    m_bounds = Bounds{};
    for (const auto& v : vertices)
        m_bounds.Encapsulate(v.position);
    ++m_version;
}

void Mesh::Append(const Mesh& source, const glm::mat4& transform) {
    const Mesh& other = source.Triangles();
    const uint32_t base = uint32_t(vertices.size());
    // The inverse transpose keeps normals perpendicular under uneven scale: stretching x by 2
    // halves a normal's x before it is normalized.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (MeshVertex v : other.vertices) {
        v.position = glm::vec3(transform * glm::vec4(v.position, 1.0f));
        v.SetNormal(glm::normalize(normalMatrix * v.Normal()));
        vertices.push_back(v);
        // Only the new part can widen the bounds: a merge of many pieces stays linear.
        m_bounds.Encapsulate(v.position);
    }
    // Indices shift by the vertex count from before the append: with 6 vertices present, source
    // index 2 becomes 8.
    for (uint32_t i : other.indices)
        indices.push_back(base + i);
    ++m_version;
}

} // namespace engine
