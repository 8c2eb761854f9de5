/*
 * Moves and zooms a camera in two stages. Drag, pinch, wheel and focus calls only write the goals
 * targetPos and orSize; MainUpdate then glides the camera towards them and sends the movement
 * messages. The goals of a drag are held inside four-cornered areas on the ground that are blended
 * by the current zoom. The first enabled instance owns s_instance, and another one stays idle
 * while it exists.
 */
#include "game/scene/CameraDragCTR.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/FrameTime.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/frame/Send.h"
#include "game/scene/CameraTool.h"
#include "game/scene/Tool.h"

namespace {

// Critically damped approach of a value to its target (the camera's glide and zoom).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    // Without elapsed time nothing moves, and the division by dt further down is never reached
    // with zero.
    if (dt <= 0.0f) return current;
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // The polynomial stands in for exp(-x): a smooth time of 0.2 and a step of 0.02 give omega 10,
    // x 0.2 and decay about 0.819.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    const float originalTo = target;
    const float maxChange = maxSpeed * smoothTime;
    // Limiting the gap limits the speed: with a maximum speed of 50 and a smooth time of 0.2, at
    // most 10 units of distance count.
    change = std::clamp(change, -maxChange, maxChange);
    target = current - change;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // A step that would pass the real target ends on it, and the velocity comes out as zero, so
    // the value does not swing back.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        velocity = (output - originalTo) / dt;
    }
    return output;
}

engine::Vec3 SmoothDamp(const engine::Vec3& current, const engine::Vec3& target, engine::Vec3& velocity,
                        float smoothTime, float maxSpeed, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    if (dt <= 0.0f) return current;
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    engine::Vec3 change = current - target;
    const engine::Vec3 originalTo = target;
    const float maxChange = maxSpeed * smoothTime;
    const float len = glm::length(change);
    // The gap is shortened by its length, not axis by axis, so a capped move keeps its direction.
    if (len > maxChange && len > 0.0f) change *= maxChange / len;
    const engine::Vec3 clampedTarget = current - change;
    const engine::Vec3 temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    engine::Vec3 output = clampedTarget + (change + temp) * decay;
    // A positive dot product means the output lies beyond the target as seen from the start.
    if (glm::dot(originalTo - current, output - originalTo) > 0.0f) {
        output = originalTo;
        velocity = (output - originalTo) / dt;
    }
    return output;
}

// A missing key silently keeps the default; a value of the wrong type keeps it too, with a
// warning.
void ReadFloat(const nlohmann::json& data, const char* key, float& out, const std::string& where) {
    auto it = data.find(key);
    if (it == data.end()) return;
    if (it->is_number())
        out = it->get<float>();
    else
        engine::LogWarning(where + "bad \"" + key + "\"");
}

} // namespace

bool CameraDragCTR::Load(const nlohmann::json& data) {
    const std::string where = "CameraDragCTR: ";
    if (auto it = data.find("enableViewBlockRange"); it != data.end() && it->is_boolean())
        EnableViewBlockRange = it->get<bool>();
    if (auto it = data.find("openAutoUpdate"); it != data.end() && it->is_boolean()) OpenAutoUpdate = it->get<bool>();
    ReadFloat(data, "minGraphicSize", minGraphicSize, where);
    ReadFloat(data, "maxGraphicSize", maxGraphicSize, where);
    ReadFloat(data, "rollerSensitivity", RollerSensitivity, where);
    ReadFloat(data, "groundY", groundY, where);
    ReadFloat(data, "viewSizeSmoothTime", ViewSizeSmoothTime, where);
    ReadFloat(data, "moveSmoothTime", moveSmoothTime, where);
    ReadFloat(data, "moveSmoothMaxSpeed", moveSmoothMaxSpeed, where);
    return true;
}

void CameraDragCTR::OnEnable() {
    // A second camera returns before m_camera is set, so its update calls do nothing.
    if (s_instance != nullptr && s_instance != this) return;
    const bool first = s_instance == nullptr;
    s_instance = this;
    m_camera = gameObject().GetComponent<engine::Camera>();
    if (m_camera == nullptr) {
        engine::LogError("挂载错误，身上没有摄像机");
        s_instance = nullptr;
        SetEnabled(false);
        return;
    }
    // Enabling the same instance again keeps its goals; only the first time are they taken from
    // where the camera stands.
    if (first) {
        targetPos = transform().Position();
        orSize = CurSize();
    }
}

void CameraDragCTR::OnDestroy() {
    if (s_instance == this) s_instance = nullptr;
}

// The size is the orthographic size or the field of view, so orSize and both limits must be given
// in the unit of the projection used.
float CameraDragCTR::CurSize() const {
    if (m_camera == nullptr) return 0.0f;
    return m_camera->projection == engine::Camera::Projection::Orthographic ? m_camera->orthographicSize
                                                                             : m_camera->fieldOfView;
}

void CameraDragCTR::SetCurSize(float size) {
    if (m_camera == nullptr) return;
    if (m_camera->projection == engine::Camera::Projection::Orthographic)
        m_camera->orthographicSize = size;
    else
        m_camera->fieldOfView = size;
}

// ---- areas ----

float CameraDragCTR::HeightRate() const {
    const float span = maxGraphicSize - minGraphicSize;
    if (span <= 0.0f) return 0.0f;
    // With limits 20 and 60, a size of 30 gives 0.25. The result runs from 0 at the smallest size
    // to 1 at the largest.
    return std::clamp((CurSize() - minGraphicSize) / span, 0.0f, 1.0f);
}

engine::Vec2 CameraDragCTR::GetInner(Four_Angle corner) const {
    if (AreaMax == nullptr) return {0.0f, 0.0f};
    const engine::Vec2 a = AreaMin ? AreaMin->Inner(corner) : AreaMax->Inner(corner);
    // Each corner slides from the small area to the large one: 10 and 30 at a rate of 0.25 give
    // 15. Without AreaMin the large area applies at every zoom.
    return a + HeightRate() * (AreaMax->Inner(corner) - a);
}

engine::Vec2 CameraDragCTR::GetOut(Four_Angle corner) const {
    if (AreaMax == nullptr) return {0.0f, 0.0f};
    const engine::Vec2 a = AreaMin ? AreaMin->Outer(corner) : AreaMax->Outer(corner);
    return a + HeightRate() * (AreaMax->Outer(corner) - a);
}

bool CameraDragCTR::InQuad(engine::Vec2 p, bool outer) const {
    auto c = [&](Four_Angle k) { return outer ? GetOut(k) : GetInner(k); };
    return CameraTool::IsPointInsideQuad(p, c(Four_Angle::rightBot), c(Four_Angle::leftBot), c(Four_Angle::leftTop),
                                         c(Four_Angle::rightTop));
}

engine::Vec2 CameraDragCTR::ClosestOnQuad(engine::Vec2 p, bool outer) const {
    auto c = [&](Four_Angle k) { return outer ? GetOut(k) : GetInner(k); };
    return CameraTool::FindClosestPoint(p, c(Four_Angle::rightBot), c(Four_Angle::leftBot), c(Four_Angle::leftTop),
                                        c(Four_Angle::rightTop));
}

bool CameraDragCTR::IsOutEdge(const engine::Vec3& pos) const { return !InQuad({pos.x, pos.z}, false); }

engine::Vec3 CameraDragCTR::LimitEdge(const engine::Vec3& pos) const {
    const engine::Vec2 c = ClosestOnQuad({pos.x, pos.z}, false);
    // The ground is flat in x and z, so the second component of the 2D point goes back into z and
    // the height stays.
    return {c.x, pos.y, c.y};
}

bool CameraDragCTR::OutMainRange() const { return !InQuad({targetPos.x, targetPos.z}, true); }

void CameraDragCTR::LimitTargetPos() {
    if (!OutMainRange()) return;
    const engine::Vec2 c = ClosestOnQuad({targetPos.x, targetPos.z}, true);
    targetPos = {c.x, targetPos.y, c.y};
}

// ---- pointer on the ground ----

engine::Vec3 CameraDragCTR::GetMousePointInPlane(float Y, engine::Vec2 ScenePos) const {
    if (m_camera == nullptr) return {0.0f, Y, 0.0f};
    const engine::Vec3 nearPoint = m_camera->ScreenToWorldPoint({ScenePos.x, ScenePos.y, m_camera->nearClip});
    return CameraTool::TruncatedLines(nearPoint, CameraTool::GetCameraDir(*m_camera, nearPoint), Y);
}

// ---- drag ----

void CameraDragCTR::CameraDragUpdate() {
    if (m_camera == nullptr || !Enabled()) return;
    const engine::Input& input = engine::Input::Get();
    // Two fingers belong to the pinch, and a blocking focus move keeps the drag out until
    // MainUpdate sees the camera settle.
    if (input.LiveTouchCount() >= 2 || InnerBlockDrag) return;
    const engine::Vec2 pointer = input.PointerPosition();
    if (input.PointerDown()) {
        // A press on the UI leaves inDrag false, so holding and moving that pointer does not drag
        // the scene.
        if (Tool::ScenePosOnUI(pointer)) return;
        inDrag = true;
        DragPos = GetMousePointInPlane(groundY, pointer);
        // Taking the present position as the goal and dropping the velocity stops a glide still
        // under way as soon as the player touches the ground.
        targetPos = transform().Position();
        velocity = engine::Vec3(0.0f);
    }
    if (input.PointerUp()) {
        // While held, the goal may reach the outer area; on release it is pulled to the inner one,
        // and the camera glides back.
        if (inDrag && EnableViewBlockRange && IsOutEdge(targetPos)) targetPos = LimitEdge(targetPos);
        inDrag = false;
        return;
    }
    if (inDrag && input.PointerHeld()) {
        // The grabbed ground point is kept under the pointer: grabbed at x 5, with the pointer now
        // over 8 and the camera at 20, the goal is 17. Using the live camera position keeps this
        // right while the camera still lags behind.
        targetPos = DragPos + (transform().Position() - GetMousePointInPlane(groundY, pointer));
        if (EnableViewBlockRange) LimitTargetPos();
    }
}

// ---- pinch ----

float CameraDragCTR::GetDoubleDown() {
    const engine::Input& input = engine::Input::Get();
    const engine::Pinch& pinch = input.GetPinch();
    if (input.LiveTouchCount() != 2) {
        isDragging = false;
        // The desktop wheel stands in for the fingers: its notches are a pinch without a second touch.
        if (pinch.active && pinch.distance == 0.0f) return pinch.delta;
        return 0.0f;
    }
    isDragging = true;
    // The first frame of a pinch only sets the reference distance, so the zoom does not jump by
    // the initial gap between the fingers.
    if (pinch.began) {
        targetViewVelocity = 0.0f;
        InitDistance = ThisDistance = pinch.distance;
        return 0.0f;
    }
    if (pinch.active && pinch.distance != ThisDistance) {
        const float result = pinch.distance - ThisDistance;
        // The reference moves along, so each result is the change since the last one and not since
        // the pinch began.
        InitDistance = ThisDistance = pinch.distance;
        return result;
    }
    return 0.0f;
}

void CameraDragCTR::CameraViewSizeInputUpdate() {
    if (m_camera == nullptr || !Enabled()) return;
    const float result = GetDoubleDown();
    if (result == 0.0f) return;
    const float width = static_cast<float>(std::max(1, engine::Camera::ScreenSize().x));
    // Dividing by the screen width makes the zoom depend on the share of the screen covered: a
    // spread of 50 on a width of 1000 with sensitivity 100 lowers the size by 5.
    orSize = std::clamp(orSize - result * RollerSensitivity / width, minGraphicSize, maxGraphicSize);
}

// ---- smoothing ----

void CameraDragCTR::MainUpdate() {
    if (m_camera == nullptr || !Enabled()) return;
    const float dt = engine::GetFrameTime().deltaTime();
    transform().SetPosition(SmoothDamp(transform().Position(), targetPos, velocity, moveSmoothTime, moveSmoothMaxSpeed, dt));
    // The huge speed limit leaves the zoom practically uncapped; only the smooth time shapes it.
    SetCurSize(SmoothDamp(CurSize(), orSize, targetViewVelocity, ViewSizeSmoothTime, 1e9f, dt));
    DragChekTimer += dt;
    // The messages and the release of the drag block are handled once per DragChekTimerGap, while
    // the smoothing runs on each call.
    if (DragChekTimer < DragChekTimerGap) return;
    DragChekTimer = 0.0f;
    if (std::fabs(velocity.x) > 0.1f || std::fabs(velocity.y) > 0.1f || std::fabs(velocity.z) > 0.1f) {
        Send::SendMsg(SendType::CameraMove);
    } else {
        // The camera has all but stopped: dragging is allowed again after a focus move, and the
        // leftover velocity is dropped.
        InnerBlockDrag = false;
        velocity = engine::Vec3(0.0f);
    }
    if (std::fabs(orSize - CurSize()) > 1.0f) Send::SendMsg(SendType::CameraViewSizeChange);
}

// ---- focus ----

void CameraDragCTR::FocusMove(const engine::Vec3& FocuseGoal, engine::Vec2 ScenePosRate, bool BlockDrag) {
    InnerBlockDrag = BlockDrag;
    inDrag = false;
    const glm::ivec2 screen = engine::Camera::ScreenSize();
    // The rate counts y from the opposite edge to the screen point: {0.5, 0.65} on a 1000 by 2000
    // screen becomes (500, 700).
    const engine::Vec2 point{ScenePosRate.x * static_cast<float>(screen.x),
                             (1.0f - ScenePosRate.y) * static_cast<float>(screen.y)};
    const engine::Vec3 p = GetMousePointInPlane(0.0f, point);
    const engine::Vec3 cam = transform().Position();
    // The camera shifts by the distance between the goal and the ground now seen at that point:
    // camera x 20, seen 22 and goal 30 give 28. The height stays, and the drag areas are not
    // applied.
    targetPos = {FocuseGoal.x + cam.x - p.x, cam.y, FocuseGoal.z + cam.z - p.z};
}

// Only the goal is changed here; a drag block set by FocusMove lasts until MainUpdate finds the
// camera at rest.
void CameraDragCTR::StopFocus() { targetPos = transform().Position(); }

void CameraDragCTR::SetOrSize(float size) { orSize = std::clamp(size, minGraphicSize, maxGraphicSize); }

void CameraDragCTR::SetOrSizeImmediately(float size) {
    SetOrSize(size);
    SetCurSize(orSize);
    // A velocity left from an earlier zoom would carry the size away from the value just set.
    targetViewVelocity = 0.0f;
}

void CameraDragCTR::SetCameraPos(const engine::Vec3& pos) {
    targetPos = pos;
    if (EnableViewBlockRange) LimitTargetPos();
    // Goal and position are set to the same limited point, so MainUpdate has no distance left to
    // glide.
    transform().SetPosition(targetPos);
    velocity = engine::Vec3(0.0f);
}
