// The scene's light: one directional sun and the ambient fill of the flat-shaded look.
#pragma once

#include <glm/vec3.hpp>

#include "engine/render/RenderTypes.h"
#include "engine/scene/Component.h"

namespace engine {

/// The scene's sun: one directional light shining along its object's +Z, and the ambient light that fills
/// the faces turned away from it. The flat-shaded look comes from these two alone.
///
/// Template form: {"type": "Light", "color": "#fff4e0", "intensity": 1.0, "ambient": "#6b7a8f"}.
class Light : public Component {
  public:
    Light() = default;
    Light(const Light& other) = default;

    Color color{1.0f, 0.97f, 0.9f, 1.0f};
    float intensity = 1.0f;
    Color ambient{0.42f, 0.46f, 0.54f, 1.0f};

    /// The world direction the light travels in.
    glm::vec3 Direction() const;
    /// The first active light; null when the scene has none (then a default sun from above is used).
    static Light* Main();

    bool Load(const nlohmann::json& data) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
