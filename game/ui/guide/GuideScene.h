// What the tutorial's nodes look up on screen: the factory view's floors, the canvas, the HUD.
#pragma once

#include "engine/scene/Math.h"

namespace engine {
class Camera;
class GameObject;
}
namespace SampleView {
class FloorView;
}

/// The nodes point at live controls of the harbour and the HUD. These lookups tolerate a scene that is not
/// built yet (they answer null) so that a node can wait for its control instead of failing.
class GuideScene {
  public:
    GuideScene() = delete;

    /// The view of floor `floorID` of the factory on show, or null.
    static SampleView::FloorView* FloorView(int floorID);
    /// The middle of the locks of floor `floorID` of the factory on show (the canal's own origin lies at
    /// its far end), or `fallback` when the floor has no such anchor.
    static engine::Vec3 LocksMiddle(int floorID, const engine::Vec3& fallback);
    /// The screen canvas of normal windows (where free-standing hands go), or null.
    static engine::GameObject* NormalCanvas();
    /// The game camera, or null.
    static const engine::Camera* GameCamera();
    /// Puts a rectangle at `position` from its parent's centre.
    static void PlaceOnCanvas(engine::GameObject* obj, engine::Vec2 position);
    /// Shows or hides the badges and panels of the shown factory's floors.
    static void SetFloorOverlays(bool active);
    /// Hides the HUD's buttons, the build overlay and the floor overlays.
    static void HideHud();
    /// The end of the first-launch chain: taps reach the harbour again and everything hidden shows again;
    /// the HUD's buttons show at once with `showHud`, else as the economy says.
    static void GiveBackTheHarbour(bool showHud);
};
