// Cameras: the scene component that looks at the world, its projections and world <-> screen conversions.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Ray.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Component.h"

namespace engine {

/// A camera draws the objects of its layers from its object's place, looking along the object's +Z with
/// +Y up. The factory view uses a perspective camera; an orthographic one suits flat views and overlays.
/// Cameras draw in order of `depth` (lowest first); each clears what `clear` says first. An `overlay` camera
/// draws after the interface, over it (a 3D model shown inside a window).
///
/// Screen points are drawable pixels from the top-left corner of the screen (y down), like touches; the z of
/// a screen point is the distance in front of the camera along its view direction.
///
/// Template form: {"type": "Camera", "projection": "perspective" | "orthographic", "fieldOfView": 40,
/// "orthographicSize": 5, "near": 0.3, "far": 500, "depth": 0, "clear": "color" | "depth" | "none",
/// "background": "#rrggbb", "cullingMask": [0, 5] (layers) or a bit mask, "viewport": [x, y, w, h], "main":
/// true, "overlay": true}.
class Camera : public Component {
  public:
    enum class Projection { Perspective, Orthographic };
    enum class Clear { Color, Depth, None };

    Camera() = default;
    Camera(const Camera& other) = default;

    Projection projection = Projection::Perspective;
    float fieldOfView = 60.0f;     ///< vertical, degrees
    float orthographicSize = 5.0f; ///< half the view's height in world units
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    int depth = 0;
    Clear clear = Clear::Color;
    Color background{0.53f, 0.75f, 0.88f, 1.0f};
    uint32_t cullingMask = ~0u;     ///< bit n: layer n is drawn
    RectF viewport = RectF::Unit(); ///< part of the screen, 0..1 from the top-left
    bool isMain = false;
    bool overlay = false; ///< drawn after the interface instead of before it

    /// The size of the screen in drawable pixels; the platform sets it when the window changes.
    static void SetScreenSize(glm::ivec2 size);
    static glm::ivec2 ScreenSize();
    /// The camera marked main, else the active camera of lowest depth; null when none is active.
    static Camera* Main();
    /// Active cameras, lowest depth first. The list is the engine's own, good until the next call or until a
    /// camera is enabled or disabled: copy it before doing either while going through it.
    static const std::vector<Camera*>& AllActive();

    /// The camera's part of the screen in pixels.
    RectF PixelRect() const;
    float Aspect() const;
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;
    glm::mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    /// From the camera through a screen point: from the eye (perspective) or from the view plane
    /// (orthographic), starting at the near plane.
    Ray ScreenPointToRay(glm::vec2 screen) const;
    bool Sees(int layer) const { return layer >= 0 && layer < 32 && (cullingMask & (1u << layer)); }

    bool Load(const nlohmann::json& data) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
