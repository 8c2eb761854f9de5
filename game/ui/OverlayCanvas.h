// The small world-space canvases that carry the overlays over the harbour scene.
#pragma once

#include <string>

#include "engine/scene/Math.h"

namespace engine {
class GameObject;
}

/// The floor badges and panels and the build overlay float over points of the harbour. Each hangs on a
/// world-space canvas of its own below the scene object "WorldUI", drawn under every window and hit by the
/// pointer like any interface. A canvas stands at one world point and follows it on screen as the game camera
/// (which owns the projection, see CameraMgr) moves; its contents keep the size of the screen interface.
class OverlayCanvas {
  public:
    OverlayCanvas() = delete;
    /// Draw order of the overlay canvases: under the window layers (which start at 0).
    static constexpr int kSortOrder = -10;

    /// A new overlay canvas "WorldUI/<name>".
    static engine::GameObject* Create(const std::string& name);
    /// Makes `content` the child of `holder` at its centre (nothing when either is missing).
    static void Hang(engine::GameObject* content, engine::GameObject* holder);
    /// Puts the canvas at a world point.
    static void PlaceAt(engine::GameObject* holder, const engine::Vec3& world);
};
