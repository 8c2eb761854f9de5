#include "engine/render/DrawList.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

/// True when the box lies wholly on the outer side of one of the six clip planes.
bool OutsideFrustum(const Bounds& box, const glm::mat4& viewProj) {
    glm::vec4 corners[8];
    for (int i = 0; i < 8; ++i) {
        glm::vec3 c{(i & 1) ? box.max.x : box.min.x, (i & 2) ? box.max.y : box.min.y, (i & 4) ? box.max.z : box.min.z};
        corners[i] = viewProj * glm::vec4(c, 1.0f);
    }
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {-1.0f, 1.0f}) {
            bool allOut = true;
            for (const auto& c : corners) {
                if (sign * c[axis] <= c.w) {
                    allOut = false;
                    break;
                }
            }
            if (allOut) return true;
        }
    }
    return false;
}

} // namespace

void DrawList::Build(const Camera& camera) {
    m_items.clear();
    m_batches.clear();
    m_instances.clear();
    m_culled = 0;
    m_triangles = 0;
    const glm::mat4 viewProj = camera.ViewProjection();
    const glm::vec3 eye = camera.transform().Position();
    const glm::vec3 forward = camera.transform().Forward();

    for (MeshRenderer* r : MeshRenderer::Active()) {
        if (!r->mesh || r->mesh->indices.empty() || !camera.Sees(r->gameObject().Layer())) continue;
        const glm::mat4& model = r->transform().LocalToWorldMatrix();
        const Bounds world = r->mesh->GetBounds().Transformed(model);
        if (OutsideFrustum(world, viewProj)) {
            ++m_culled;
            continue;
        }
        const Material* material = r->material ? r->material.get() : Material::Default().get();
        const bool transparent = material->transparent || r->color.a < 1.0f || material->color.a < 1.0f;
        m_items.push_back(Item{r->mesh.get(), material, DrawInstance{model, r->color.ToVec4()}, r->sortingOrder,
                               glm::dot(world.Center() - eye, forward), transparent});
    }
    std::stable_sort(m_items.begin(), m_items.end(), [](const Item& a, const Item& b) {
        if (a.transparent != b.transparent) return !a.transparent;
        if (a.order != b.order) return a.order < b.order;
        if (a.transparent) return a.distance > b.distance;  // back to front
        if (a.material != b.material) return a.material->Id() < b.material->Id();
        return a.mesh->Id() < b.mesh->Id();
    });
    for (const Item& item : m_items) {
        if (m_batches.empty() || m_batches.back().mesh != item.mesh || m_batches.back().material != item.material ||
            m_batches.back().transparent != item.transparent) {
            m_batches.push_back(DrawBatch{item.mesh, item.material, uint32_t(m_instances.size()), 0, item.transparent});
        }
        m_instances.push_back(item.instance);
        ++m_batches.back().instanceCount;
        m_triangles += item.mesh->TriangleCount();
    }
}

} // namespace engine
