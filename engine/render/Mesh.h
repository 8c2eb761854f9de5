// Meshes: triangles with per-vertex colour and texture coordinates, and their bounding box.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <glm/gtc/type_precision.hpp>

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

/// One corner of a triangle as the GPU reads it, 28 bytes: the position and the texture coordinates in
/// floats (a merged quay sits hundreds of units from the origin; water tiles its texture many times), the
/// normal in ten bits a component (signed, normalized) and the colour in eight bits a channel, which is all
/// the authored "#rrggbb" colours and flat lighting ask for. Meshes are most of the game's memory, once
/// here and once more in the GL driver, so every byte of a vertex counts twice.
struct MeshVertex {
    glm::vec3 position{0.0f};
    uint32_t normal = 0;         ///< x, y, z in bits 0-9, 10-19, 20-29 (GL_INT_2_10_10_10_REV)
    glm::u8vec4 color{255};      ///< r, g, b, a
    glm::vec2 uv{0.0f};

    MeshVertex() = default;
    MeshVertex(glm::vec3 position, glm::vec3 normal, glm::vec4 color, glm::vec2 uv = glm::vec2(0.0f));

    /// The unit normal (as packed: within a thousandth of the one given).
    glm::vec3 Normal() const;
    void SetNormal(glm::vec3 n);
    glm::vec4 Color() const;
    /// Each channel clamped to 0..1 and rounded to 8 bits.
    void SetColor(glm::vec4 c);
};
static_assert(sizeof(MeshVertex) == 28, "the GPU's vertex layout");

/// A mesh is the shape of a scene model: a boat hull, a lock gate, a stretch of canal. The low-poly look is
/// flat shading, so the procedural builders give every triangle its own three vertices with the face
/// normal. The data stays in memory (the GPU copy can be rebuilt at any time); a mesh that is changed bumps
/// its version so the renderer uploads it again. A mesh that can read its triangles again from where they
/// came from (the baked meshes file) lets them go once the GPU has them or they are merged into a static
/// group: whoever needs them again (an upload, a merge, a copy) asks for them with Triangles().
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
    /// Empty while released (see ReleaseTriangles); call Triangles() before reading them.
    mutable std::vector<MeshVertex> vertices;
    mutable std::vector<uint32_t> indices;

    /// How the triangles are read again once released: fills the two lists, false when it cannot.
    using Reload = std::function<bool(std::vector<MeshVertex>&, std::vector<uint32_t>&)>;
    /// Makes the mesh releasable: its triangles can be let go and read again with `reload`.
    void SetReload(Reload reload) { m_reload = std::move(reload); }
    /// Lets the triangles go when they can be read again (does nothing otherwise).
    void ReleaseTriangles() const;
    /// The mesh with its triangles in memory, read again if they were let go.
    const Mesh& Triangles() const;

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
    /// Counted whether the triangles are in memory or let go.
    size_t TriangleCount() const { return (m_released ? m_releasedIndices : indices.size()) / 3; }

    /// Appends another mesh moved by a transform (normals turned with it).
    void Append(const Mesh& other, const glm::mat4& transform);

  private:
    Reload m_reload;
    mutable bool m_released = false;
    mutable size_t m_releasedIndices = 0;
    Bounds m_bounds;
    uint32_t m_id;
    uint64_t m_version = 1;
};

} // namespace engine
