// The game camera's controller: one-finger drag, two-finger zoom, smoothing, focus moves and the area limits.
#pragma once

#include "engine/scene/Math.h"
#include "engine/scene/Component.h"
#include "game/scene/ViewableCameraArea.h"

namespace engine {
class Camera;
}

/// The player looks at the harbour through one camera, and this component on it moves it: a finger drags
/// the ground along under it, two fingers (or the wheel) zoom, the camera glides to its target with a
/// critically damped smoothing, stays inside a zoom-dependent area, and can be sent to frame a point
/// (focus moves from the views and the tutorial). The first one that comes alive in the scene is `Instance`
/// (a template's own copy never is: it is not in the scene).
///
/// Template form: {"type": "CameraDragCTR", "enableViewBlockRange": true, "minGraphicSize": 25,
/// "maxGraphicSize": 100, "groundY": -7.31, "rollerSensitivity": 20}.
class CameraDragCTR : public engine::Component {
public:
    CameraDragCTR() = default;
    CameraDragCTR(const CameraDragCTR& other) = default;

    static CameraDragCTR& Instance() { return *s_instance; }
    static bool HasInstance() { return s_instance != nullptr; }

    bool Load(const nlohmann::json& data) override;

    /// The one-finger drag, every frame.
    void CameraDragUpdate();
    /// The pinch, every frame.
    void CameraViewSizeInputUpdate();
    /// Smoothing of position and size toward their targets, and the movement messages (through CameraMgr).
    void MainUpdate();

    /// Glides so that `FocuseGoal` ends up at the screen point `ScenePosRate` (0..1 of the screen: x from the
    /// left, y from the bottom); with BlockDrag drags are ignored until the camera has settled.
    void FocusMove(const engine::Vec3& FocuseGoal, engine::Vec2 ScenePosRate, bool BlockDrag);
    void FocusMove(const engine::Vec3& FocuseGoal, bool BlockDrag) { FocusMove(FocuseGoal, {0.5f, 0.5f}, BlockDrag); }
    void StopFocus();
    /// Target zoom (clamped to the limits); the camera glides there.
    void SetOrSize(float size);
    /// Zoom now, target included.
    void SetOrSizeImmediately(float size);
    /// Jumps (clamped into the outer quad when the area is enforced); the glide stops.
    void SetCameraPos(const engine::Vec3& pos);
    float OrSize() const { return orSize; }
    /// The camera's current size: orthographic size, or field of view for a perspective camera.
    float CurSize() const;
    void SetCurSize(float size);

    /// The ground point at height Y under a screen point (pixels from the top-left).
    engine::Vec3 GetMousePointInPlane(float Y, engine::Vec2 ScenePos) const;
    /// Zoom rate 0 (closest) .. 1 (widest).
    float HeightRate() const;
    engine::Vec2 GetInner(Four_Angle corner) const;
    engine::Vec2 GetOut(Four_Angle corner) const;
    /// Outside the inner quad.
    bool IsOutEdge(const engine::Vec3& pos) const;
    /// The nearest point of the inner quad's boundary (y kept).
    engine::Vec3 LimitEdge(const engine::Vec3& pos) const;
    /// The target lies outside the outer quad.
    bool OutMainRange() const;
    /// Moves the target to the outer quad's boundary when it lies outside.
    void LimitTargetPos();
    /// The pinch's distance change this frame (0 when no pinch moved).
    float GetDoubleDown();

    engine::Camera* m_camera = nullptr;
    bool EnableViewBlockRange = true;
    const ViewableCameraArea* AreaMax = nullptr;
    const ViewableCameraArea* AreaMin = nullptr;
    float minGraphicSize = 25.0f;
    float maxGraphicSize = 100.0f;
    float RollerSensitivity = 20.0f;
    float groundY = -7.31f;
    float orSize = 0.0f;
    float targetViewVelocity = 0.0f;
    float ViewSizeSmoothTime = 0.2f;
    float moveSmoothTime = 0.2f;
    float moveSmoothMaxSpeed = 20.0f;
    float DragChekTimer = 0.0f;
    float DragChekTimerGap = 0.2f;
    bool OpenAutoUpdate = false;
    engine::Vec3 velocity{0.0f};
    bool inDrag = false;
    engine::Vec3 DragPos{0.0f};
    engine::Vec3 targetPos{0.0f};
    bool InnerBlockDrag = false;
    float InitDistance = 0.0f;
    float ThisDistance = 0.0f;
    bool isDragging = false;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    static inline CameraDragCTR* s_instance = nullptr;
    bool InQuad(engine::Vec2 p, bool outer) const;
    engine::Vec2 ClosestOnQuad(engine::Vec2 p, bool outer) const;
};
