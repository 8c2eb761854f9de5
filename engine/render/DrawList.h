// What one camera draws in one frame: the visible mesh renderers, sorted and grouped into instanced batches.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Mesh.h"

namespace engine {

class Camera;
class Material;

/// One model to draw: where, and with which tint.
struct DrawInstance {
    glm::mat4 model;
    glm::vec4 tint;
};

/// Models of one mesh and one material drawn in one instanced call.
struct DrawBatch {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    uint32_t firstInstance = 0;
    uint32_t instanceCount = 0;
    bool transparent = false; ///< drawn blended, without writing depth
};

/// The draw list is the same for every renderer (the null one counts what the GPU one draws). Opaque
/// renderers come first, grouped by material and mesh so that equal models share a call; transparent ones
/// follow in sortingOrder and then back to front, grouped only where neighbours share mesh and material.
/// Renderers whose world bounds lie wholly outside the camera's view are left out.
///
/// Static opaque renderers are merged per material into one world-space mesh (kept between frames and made
/// again only when one of them moves, changes or comes and goes), so a quay of fifty unique stones is one
/// call. The merged mesh is culled as a whole.
class DrawList {
  public:
    void Build(const Camera& camera);

    const std::vector<DrawBatch>& Batches() const { return m_batches; }
    const std::vector<DrawInstance>& Instances() const { return m_instances; }
    int Culled() const { return m_culled; }
    uint64_t Triangles() const { return m_triangles; }
    /// Mesh renderers drawn (a merged static mesh counts every renderer in it).
    int Drawn() const { return m_drawn; }
    /// Times a static merge was made again (for tests: a still scene merges once).
    int StaticRebuilds() const { return m_staticRebuilds; }

  private:
    struct Item {
        const Mesh* mesh;
        const Material* material;
        DrawInstance instance;
        int order;
        float distance;
        bool transparent;
        int renderers;
        uint32_t seq; ///< the order it was added in
    };
    /// One renderer's share of a merge, compared byte for byte with the last merge's (no padding inside).
    struct StaticPart {
        const Mesh* mesh;
        uint32_t meshId;
        uint32_t unused = 0;
        uint64_t meshVersion;
        glm::mat4 model;
        glm::vec4 tint;
    };
    static_assert(sizeof(StaticPart) == sizeof(void*) + 16 + sizeof(glm::mat4) + sizeof(glm::vec4));
    struct StaticGroup {
        std::vector<StaticPart> parts;
        std::vector<StaticPart> mergedParts; ///< what `merged` was made of
        std::unique_ptr<Mesh> merged;
        int idleBuilds = 0; ///< builds in a row that had no renderer for this group
    };
    void AddStaticGroups(uint32_t cullingMask, const glm::mat4& viewProj, const glm::vec3& eye,
                         const glm::vec3& forward);

    std::vector<Item> m_items;
    std::vector<DrawBatch> m_batches;
    std::vector<DrawInstance> m_instances;
    /// By material and the camera's layers (two cameras that see different layers keep separate merges).
    std::map<std::pair<const Material*, uint32_t>, StaticGroup> m_static;
    int m_culled = 0;
    int m_drawn = 0;
    int m_staticRebuilds = 0;
    uint64_t m_triangles = 0;
};

} // namespace engine
