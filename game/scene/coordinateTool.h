// Conversions between the 3D scene seen by a camera and the rectangles of the interface.
#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/Math.h"

namespace engine {
class Camera;
}
namespace engine::ui {
class RectTransform;
}

/// A point of the harbour as a point of an interface rectangle: where to put a label over a boat.
class coordinateTool {
public:
    coordinateTool() = delete;

    /// The world point as SeeCamera shows it, as a local point of RT. The interface is drawn in screen
    /// space, so AtCamera (the interface camera) may be none.
    static glm::vec2 World2GUI(const engine::Vec3& worldPos, engine::ui::RectTransform* RT, const engine::Camera* SeeCamera,
                               const engine::Camera* AtCamera = nullptr);
};
