// The picture of one canal: where the camera stands and how far it zooms out to show the canal whole.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Math.h"

/// A canal is framed when its level panel and its whole staircase of locks, from the first wait to the top
/// pool, fit the part of the portrait screen that the top and bottom bars leave free, with a margin, so that
/// a boat's climb from chamber to chamber can be followed. Buying or building a canal glides the camera to
/// its framing; a factory opens on the framing of its first canal and comes back to it after a switch.
///
/// The framing works with any camera direction: the points are measured along the camera's right and up
/// axes, and the camera moves over the ground (its height kept) until their middle sits where it should.
class CameraFraming {
  public:
    /// Where the camera goes and its orthographic size.
    struct Shot {
        engine::Vec3 position{0.0f};
        float size = 0.0f;
    };

    /// Free part of the screen, as fractions of its height from the top: below the currency bar, above the
    /// bottom panel.
    static constexpr float kFreeTop = 0.115f;
    static constexpr float kFreeBottom = 0.865f;
    /// Fraction of the screen's width the canal may take.
    static constexpr float kFreeWidth = 0.94f;

    /// The framing of floor `FloorID` (1..5 cycling) of factory `FactoryID`, for a camera now at
    /// `cameraPosition` looking along `forward` with `right` and `up` as its screen axes; `aspect` is the
    /// screen's width over its height. Nothing when the floor has no anchors.
    static std::optional<Shot> FrameFloor(int FloorID, int FactoryID, const engine::Vec3& cameraPosition,
                                          const engine::Vec3& right, const engine::Vec3& up, float aspect);
    /// The same for any set of world points.
    static std::optional<Shot> FramePoints(const std::vector<engine::Vec3>& points, const engine::Vec3& cameraPosition,
                                           const engine::Vec3& right, const engine::Vec3& up, float aspect);
    /// The world points a floor's framing must show: its stage anchors and its level panel, each widened by
    /// the canal's banks and the panel's own size.
    static std::vector<engine::Vec3> FloorPoints(int FloorID, int FactoryID);
};
