// Materials: how a mesh's surface looks (colour, texture, vertex colour, transparency, scrolling water).
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/render/RenderTypes.h"
#include "engine/render/Texture.h"

namespace engine {

/// A material is shared by every model that looks the same: all the quay stones, all the water of a
/// factory. The final colour is colour x texture x vertex colour (each where used), lit by the scene's one
/// directional light plus ambient (flat shading: one normal per face), unless `lit` is off. A material with
/// `uvScroll` moves its texture by that many texture units per second (the water's flow); `transparent`
/// ones are drawn after the opaque ones, back to front, without writing depth.
///
/// JSON (a MeshRenderer's "material"): {"color": "#rrggbbaa", "texture": "Textures/water",
/// "vertexColor": true, "transparent": false, "lit": true, "doubleSided": false, "uvScroll": [u, v],
/// "uvScale": [u, v]}. The texture is an Image resource; a missing one logs an error and draws untextured.
class Material {
  public:
    Material();

    Color color = Color::White();
    std::shared_ptr<Texture> texture;
    bool vertexColor = true;
    bool transparent = false;
    bool lit = true;
    bool doubleSided = false;
    glm::vec2 uvScroll{0.0f};
    glm::vec2 uvScale{1.0f};

    /// Unique for the life of the process; draw lists group by it.
    uint32_t Id() const { return m_id; }

    /// A shared material for a JSON description (equal descriptions give the same material); the default
    /// material for null or an empty object. Bad fields log a warning naming `owner` and keep defaults.
    static std::shared_ptr<Material> FromJson(const nlohmann::json* description, std::string_view owner);
    /// The plain white, lit, vertex-coloured material.
    static const std::shared_ptr<Material>& Default();
    static void ClearCache();

  private:
    uint32_t m_id;
};

} // namespace engine
