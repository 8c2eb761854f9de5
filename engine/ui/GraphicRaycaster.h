// Finds the graphic under a screen point on one canvas: only the top-most one counts.
#pragma once

#include <optional>
#include <vector>

#include "engine/input/InputTypes.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
} // namespace engine

namespace engine::ui {

class Canvas;
class Graphic;

/// One graphic under the pointer.
struct RaycastHit {
    Graphic* graphic = nullptr;
    GameObject* object = nullptr; ///< the graphic's object
    int sortOrder = 0;            ///< of the canvas it is drawn by
    int depth = 0;                ///< its place in that canvas's drawing order (higher is drawn later)
    int canvasIndex = 0;          ///< the canvas's place in the drawing order of all canvases
};

/// A graphic ray-caster sits on a canvas and makes that canvas's graphics hittable. Of all graphics under
/// a point (active, raycastTarget, enabled, not clipped away by a mask, not under a canvas group that passes
/// the pointer through, the point inside their rectangle and their own hit test passed) it reports only the
/// one drawn last: the one on top. It never sorts hit lists and allocates nothing per cast.
/// A canvas without a ray-caster is seen but not touched (a purely decorative layer).
class GraphicRaycaster : public Component {
  public:
    GraphicRaycaster() = default;
    GraphicRaycaster(const GraphicRaycaster&) = default;
    bool Load(const nlohmann::json& data) override;

    /// The top-most graphic of this canvas under a screen point.
    virtual std::optional<RaycastHit> Raycast(ScreenPoint point);
    Canvas* GetCanvas() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine::ui
