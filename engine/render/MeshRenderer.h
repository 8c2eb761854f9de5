// The scene component that draws a mesh with a material at its object's place.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

/// A mesh renderer makes its object visible: a boat, a lock wall, the water of a canal. Renderers that
/// share a mesh and a material (every boat of one model) are drawn together in one instanced call; `color`
/// tints this one alone (a boat's paint) without breaking the batch. The object's layer decides which
/// cameras see it; `sortingOrder` orders transparent renderers before their distance does.
///
/// Template form: {"type": "MeshRenderer", "mesh": {<MeshBuilder description>}, "material": {<Material>},
/// "color": "#rrggbbaa", "sortingOrder": 0, "static": false}.
class MeshRenderer : public Component {
  public:
    MeshRenderer() = default;
    /// A copy draws the same mesh but has its own place in the active list.
    MeshRenderer(const MeshRenderer& other)
        : Component(other), mesh(other.mesh), material(other.material), color(other.color),
          sortingOrder(other.sortingOrder), isStatic(other.isStatic) {}

    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<Material> material; ///< null draws with Material::Default()
    Color color = Color::White();
    int sortingOrder = 0;
    /// A model that never moves (quays, canal walls, buildings): the renderer merges every static opaque
    /// renderer of one material into one mesh, so even unique shapes cost one call per material. Moving a
    /// static object still shows, at the price of merging again.
    bool isStatic = false;

    /// The mesh's box in world space (empty without a mesh).
    Bounds WorldBounds() const;

    bool Load(const nlohmann::json& data) override;

    /// Every renderer that is enabled on an active object, in the order they became so.
    static const std::vector<MeshRenderer*>& Active();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    size_t m_activeIndex = size_t(-1);
};

} // namespace engine
