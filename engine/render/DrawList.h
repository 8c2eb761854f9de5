// What one camera draws in one frame: the visible mesh renderers, sorted and grouped into instanced batches.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

namespace engine {

class Camera;
class Material;
class Mesh;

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
    bool transparent = false;  ///< drawn blended, without writing depth
};

/// The draw list is the same for every renderer (the null one counts what the GPU one draws). Opaque
/// renderers come first, grouped by material and mesh so that equal models share a call; transparent ones
/// follow in sortingOrder and then back to front, grouped only where neighbours share mesh and material.
/// Renderers whose world bounds lie wholly outside the camera's view are left out.
class DrawList {
public:
    void Build(const Camera& camera);

    const std::vector<DrawBatch>& Batches() const { return m_batches; }
    const std::vector<DrawInstance>& Instances() const { return m_instances; }
    int Culled() const { return m_culled; }
    uint64_t Triangles() const { return m_triangles; }

private:
    struct Item {
        const Mesh* mesh;
        const Material* material;
        DrawInstance instance;
        int order;
        float distance;
        bool transparent;
    };
    std::vector<Item> m_items;
    std::vector<DrawBatch> m_batches;
    std::vector<DrawInstance> m_instances;
    int m_culled = 0;
    uint64_t m_triangles = 0;
};

} // namespace engine
