// Meshes: triangles with per-vertex colour and texture coordinates, and their bounding box.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

/// An axis-aligned box; an empty one (min above max) until a point is added.
struct Bounds {
    glm::vec3 min{std::numeric_limits<float>::max()};
    glm::vec3 max{std::numeric_limits<float>::lowest()};

    bool Valid() const { return min.x <= max.x && min.y <= max.y && min.z <= max.z; }
    glm::vec3 Center() const { return (min + max) * 0.5f; }
    glm::vec3 Size() const { return max - min; }
    void Encapsulate(const glm::vec3& p);
    void Encapsulate(const Bounds& b);
    /// The box around this one after a transform (its eight corners moved).
    Bounds Transformed(const glm::mat4& m) const;
};

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec4 color{1.0f};
    glm::vec2 uv{0.0f};
};

/// A mesh is the shape of a scene model: a boat hull, a lock gate, a stretch of canal. The low-poly look is
/// flat shading, so the procedural builders give every triangle its own three vertices with the face
/// normal. The data stays in memory (the GPU copy can be rebuilt at any time); a mesh that is changed bumps
/// its version so the renderer uploads it again.
class Mesh {
  public:
    Mesh();
    explicit Mesh(std::string name);
    /// A copy is a new mesh to the renderer (its own id), so changing it never shows on the original.
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);
    Mesh(Mesh&&) = default;
    Mesh& operator=(Mesh&&) = default;

    std::string name;
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;

    const Bounds& GetBounds() const { return m_bounds; }
    /// Recomputes the bounds and bumps the version; call after changing vertices or indices.
    void Changed();
    /// Sets the bounds as they were measured before (a mesh read back without its triangles).
    void SetBounds(const Bounds& bounds) {
        m_bounds = bounds;
        ++m_version;
    }

    uint32_t Id() const { return m_id; }
    uint64_t Version() const { return m_version; }
    size_t TriangleCount() const { return indices.size() / 3; }

    /// Appends another mesh moved by a transform (normals turned with it).
    void Append(const Mesh& other, const glm::mat4& transform);

  private:
    Bounds m_bounds;
    uint32_t m_id;
    uint64_t m_version = 1;
};

} // namespace engine
