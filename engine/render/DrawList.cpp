#include "engine/render/DrawList.h"

#include <algorithm>
#include <cstring>

#include <glm/glm.hpp>

#include "engine/core/WorkClock.h"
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
        glm::vec3 c{(i & 1) ? box.max.x : box.min.x, (i & 2) ? box.max.y : box.min.y,
                    (i & 4) ? box.max.z : box.min.z};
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

void DrawList::AddStaticGroups(uint32_t cullingMask, const glm::mat4& viewProj, const glm::vec3& eye,
                               const glm::vec3& forward) {
    for (auto it = m_static.begin(); it != m_static.end();) {
        if (it->first.second != cullingMask) {
            ++it;
            continue;
        }
        StaticGroup& g = it->second;
        if (g.parts.empty()) {
            // Nothing of this group in this build; a merge nobody has drawn for a while is dropped.
            if (++g.idleBuilds > 300)
                it = m_static.erase(it);
            else
                ++it;
            continue;
        }
        g.idleBuilds = 0;
        const int parts = int(g.parts.size());
        // The same parts as last time, byte for byte (a few hundred of them each frame, mostly unchanged):
        // the merge stands.
        const bool same =
            g.parts.size() == g.mergedParts.size() &&
            std::memcmp(g.parts.data(), g.mergedParts.data(), g.parts.size() * sizeof(StaticPart)) == 0;
        if (!g.merged || !same) {
            g.merged = std::make_unique<Mesh>("static");
            for (const StaticPart& p : g.parts) {
                const size_t first = g.merged->vertices.size();
                g.merged->Append(*p.mesh, p.model);
                for (size_t v = first; v < g.merged->vertices.size(); ++v)
                    g.merged->vertices[v].SetColor(g.merged->vertices[v].Color() * p.tint);
            }
            g.merged->Changed();
            // The merge holds the parts' triangles now; a part read from the baked file lets its own go.
            for (const StaticPart& p : g.parts)
                p.mesh->ReleaseTriangles();
            ++m_staticRebuilds;
            std::swap(g.parts, g.mergedParts);
        }
        const Bounds& bounds = g.merged->GetBounds();
        if (OutsideFrustum(bounds, viewProj)) {
            m_culled += parts;
        } else {
            m_items.push_back(
                Item{g.merged.get(), it->first.first, DrawInstance{glm::mat4(1.0f), glm::vec4(1.0f)}, 0,
                     glm::dot(bounds.Center() - eye, forward), false, parts, uint32_t(m_items.size())});
        }
        g.parts.clear();
        ++it;
    }
}

void DrawList::Build(const Camera& camera) {
    const WorkClock::Section work;
    m_items.clear();
    m_batches.clear();
    m_instances.clear();
    m_culled = 0;
    m_drawn = 0;
    m_triangles = 0;
    const glm::mat4 viewProj = camera.ViewProjection();
    const glm::vec3 eye = camera.transform().Position();
    const glm::vec3 forward = camera.transform().Forward();

    for (MeshRenderer* r : MeshRenderer::Active()) {
        if (!r->mesh || r->mesh->TriangleCount() == 0 || !camera.Sees(r->gameObject().Layer())) continue;
        const glm::mat4& model = r->transform().LocalToWorldMatrix();
        const Material* material = r->material ? r->material.get() : Material::Default().get();
        const bool transparent = material->transparent || r->color.a < 1.0f || material->color.a < 1.0f;
        if (r->isStatic && !transparent) {
            m_static[{material, camera.cullingMask}].parts.push_back(
                StaticPart{r->mesh.get(), r->mesh->Id(), 0, r->mesh->Version(), model, r->color.ToVec4()});
            continue;
        }
        const Bounds world = r->mesh->GetBounds().Transformed(model);
        if (OutsideFrustum(world, viewProj)) {
            ++m_culled;
            continue;
        }
        m_items.push_back(Item{r->mesh.get(), material, DrawInstance{model, r->color.ToVec4()},
                               r->sortingOrder, glm::dot(world.Center() - eye, forward), transparent, 1,
                               uint32_t(m_items.size())});
    }
    AddStaticGroups(camera.cullingMask, viewProj, eye, forward);
    // Equal items keep the order they came in by their sequence number, so an in-place sort will do (a
    // stable sort takes a buffer from the heap every frame).
    std::sort(m_items.begin(), m_items.end(), [](const Item& a, const Item& b) {
        if (a.transparent != b.transparent) return !a.transparent;
        if (a.order != b.order) return a.order < b.order;
        if (a.transparent) // back to front
            return a.distance != b.distance ? a.distance > b.distance : a.seq < b.seq;
        if (a.material != b.material) return a.material->Id() < b.material->Id();
        if (a.mesh != b.mesh) return a.mesh->Id() < b.mesh->Id();
        // Front to back inside a batch: hidden pixels fail the depth test early.
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.seq < b.seq;
    });
    for (const Item& item : m_items) {
        if (m_batches.empty() || m_batches.back().mesh != item.mesh ||
            m_batches.back().material != item.material || m_batches.back().transparent != item.transparent) {
            m_batches.push_back(
                DrawBatch{item.mesh, item.material, uint32_t(m_instances.size()), 0, item.transparent});
        }
        m_instances.push_back(item.instance);
        ++m_batches.back().instanceCount;
        m_triangles += item.mesh->TriangleCount();
        m_drawn += item.renderers;
    }
}

} // namespace engine
