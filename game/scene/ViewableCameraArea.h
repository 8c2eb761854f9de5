// The ground area the camera may look at, at one zoom: a quad on the ground plane with a margin around it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

/// Names the corners of a camera area.
enum class Four_Angle : int { rightBot = 0, leftBot = 1, leftTop = 2, rightTop = 3 };

/// An area of the ground (x, z) that the camera's position may roam over at one zoom. The four authored
/// corners form the inner quad, where a released drag comes back to; each corner moved `EdgeRange` further
/// out along the diagonal gives the outer quad, the farthest a drag may pull the camera. The camera-range
/// templates carry one area for the closest and one for the widest zoom.
///
/// Template form: {"type": "ViewableCameraArea", "edgeRange": 10, "rightBot": [x, z], "leftBot": [x, z],
/// "leftTop": [x, z], "rightTop": [x, z]}.
class ViewableCameraArea : public engine::Component {
public:
    ViewableCameraArea() = default;
    ViewableCameraArea(const ViewableCameraArea& other) = default;

    bool Load(const nlohmann::json& data) override;

    /// The inner corner (as authored).
    engine::Vec2 Inner(Four_Angle corner) const;
    /// The outer corner: moved away from the opposite corner by EdgeRange.
    engine::Vec2 Outer(Four_Angle corner) const;
    engine::Vec2 RightBot() const { return Outer(Four_Angle::rightBot); }
    engine::Vec2 LeftBot() const { return Outer(Four_Angle::leftBot); }
    engine::Vec2 LeftTop() const { return Outer(Four_Angle::leftTop); }
    engine::Vec2 RightTop() const { return Outer(Four_Angle::rightTop); }

    bool Draw = false;         ///< editor drawing only
    bool AppToCamera = false;
    float EdgeRange = 10.0f;
    engine::Vec2 rightBot{13.7f, -15.0f};
    engine::Vec2 leftBot{-8.0f, -15.0f};
    engine::Vec2 leftTop{-8.0f, 38.0f};
    engine::Vec2 rightTop{13.7f, 38.0f};
};
