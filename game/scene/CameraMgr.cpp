/*
 * Finds or creates the camera controller, hands it the movement areas of the current world type,
 * and turns messages and floor requests into its targets. Init has to run first, because it fills
 * the controller pointer that the other entry points test, returning without effect while it is
 * null. A gliding request only stores targets, which Update then lets the controller approach step
 * by step, while an immediate framing sets size and position at once.
 */
#include "game/scene/CameraMgr.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/economy/FactoryMgr.h"
#include "game/frame/ObjectPool.h"
#include "game/frame/Send.h"
#include "game/scene/CameraDragCTR.h"
#include "game/scene/CameraFraming.h"
#include "game/scene/SceneComponents.h"
#include "game/scene/ViewableCameraArea.h"

void CameraMgr::Init() {
    RegisterSceneComponents();
    if (!CameraDragCTR::HasInstance()) {
        // The game camera is authored content; a scene without one gets it from its template.
        if (ObjectPool::Instance().Get("MainCamera", &engine::Scene::Instance().Root(), false) == nullptr)
            engine::LogError("CameraMgr: no game camera (template \"MainCamera\")");
    }
    // Asked again because a camera made from the template just above registers its controller when
    // it comes alive in the scene.
    cameraDragCTR = CameraDragCTR::HasInstance() ? &CameraDragCTR::Instance() : nullptr;
    if (cameraDragCTR != nullptr) {
        // Kept as the fallback position for FrameOpening, so it has to be read before anything
        // here moves the camera.
        CameraInitPOs = cameraDragCTR->transform().Position();
        // World-space labels over the harbour (earn pop-ups, floor overlays) follow this camera.
        engine::ui::Canvas::SetWorldToScreen([](const engine::Vec3& world) -> std::optional<engine::ScreenPoint> {
            // The callback captures nothing and looks the controller up on each call, so it
            // outlives a destroyed or replaced camera; without one it reports no screen point.
            if (!CameraDragCTR::HasInstance() || CameraDragCTR::Instance().m_camera == nullptr) return std::nullopt;
            const engine::Vec3 s = CameraDragCTR::Instance().m_camera->WorldToScreenPoint(world);
            // A point level with or behind the camera has no usable screen position, and its x and
            // y would put a label in a false place.
            if (s.z <= 0.0f) return std::nullopt;
            return engine::ScreenPoint(s.x, s.y);
        });
    }
    // The flag keeps a second Init from registering the same handlers twice, while the areas below
    // are read again each time.
    if (!m_subscribed) {
        m_subscribed = true;
        Send::RegisterMsg(SendType::CameraFocus, this, &CameraMgr::OnCameraFocus);
        Send::RegisterMsg(SendType::CameraFocus_Continue, this, &CameraMgr::OnCameraFocus_Continue);
        Send::RegisterMsg(SendType::WorldViewChange, this, &CameraMgr::OnWorldChange);
    }
    ReadRange("CameraMoveRange_1", min_1, Max_1);
    ReadRange("CameraMoveRange_2", min_2, Max_2);
    // Has to follow both reads, since it copies the area pointers they have just filled.
    RefreshCameraMoveRange();
}

void CameraMgr::ReadRange(const char* name, const ViewableCameraArea*& min, const ViewableCameraArea*& max) {
    // Cleared first, so a missing resource leaves both null instead of keeping areas from an
    // earlier read; a missing child or component leaves just its own pointer null.
    min = max = nullptr;
    engine::GameObject* range = ObjectPool::Instance().Get("Data/CameraMoveRange", name, false);
    if (range == nullptr) return;
    if (engine::GameObject* o = range->Find("CameraMoveRangeMin")) min = o->GetComponent<ViewableCameraArea>();
    if (engine::GameObject* o = range->Find("CameraMoveRangeMax")) max = o->GetComponent<ViewableCameraArea>();
    if (min == nullptr || max == nullptr)
        engine::LogError(std::string(name) + ": no \"CameraMoveRangeMin\" or \"CameraMoveRangeMax\" area");
}

void CameraMgr::Update() {
    if (cameraDragCTR == nullptr || cameraDragCTR->OpenAutoUpdate) return;
    cameraDragCTR->MainUpdate();
}

void CameraMgr::RefreshCameraMoveRange() {
    if (cameraDragCTR == nullptr) return;
    const bool first = FactoryMgr::Instance().isFirstWorldType(FactoryMgr::Instance().CurFactoryID());
    cameraDragCTR->AreaMin = first ? min_1 : min_2;
    cameraDragCTR->AreaMax = first ? Max_1 : Max_2;
}

void CameraMgr::OnCameraFocus(const SendArgs& args) {
    if (cameraDragCTR == nullptr || args.size() < 2) return;
    const auto& goal = MsgArg<engine::Vec3>(args, 0);
    const auto& rate = MsgArg<engine::Vec2>(args, 1);
    if (args.size() < 3) {
        cameraDragCTR->FocusMove(goal, rate, true);
        return;
    }
    // Frame the goal as it will be seen at the requested zoom, then let the zoom glide there.
    const float requested = MsgArg<float>(args, 2);
    // FocusMove works from the current size, so the size is swapped for that one call. At size 80
    // with 40 requested, the goal is framed at 40, the size returns to 80 and 40 becomes the
    // target, so nothing jumps. The clamp mirrors the one in SetOrSize: with a limit of 100, a
    // request of 150 must be framed at 100, the zoom the camera will end on.
    const float keep = cameraDragCTR->CurSize();
    cameraDragCTR->SetCurSize(std::clamp(requested, cameraDragCTR->minGraphicSize, cameraDragCTR->maxGraphicSize));
    cameraDragCTR->FocusMove(goal, rate, true);
    cameraDragCTR->SetCurSize(keep);
    cameraDragCTR->SetOrSize(requested);
}

void CameraMgr::OnCameraFocus_Continue(const SendArgs& args) {
    if (cameraDragCTR == nullptr || args.size() < 2) return;
    // Here only the zoom target changes before the move, so the goal is framed at the size the
    // camera has now, unlike in OnCameraFocus.
    if (args.size() >= 3) cameraDragCTR->SetOrSize(MsgArg<float>(args, 2));
    cameraDragCTR->FocusMove(MsgArg<engine::Vec3>(args, 0), MsgArg<engine::Vec2>(args, 1), true);
}

void CameraMgr::OnWorldChange() {
    if (cameraDragCTR == nullptr) return;
    // The areas come first because SetCameraPos clamps into the outer one, and the opening shot
    // would otherwise be held inside the previous world's quad.
    RefreshCameraMoveRange();
    FrameOpening();
}

bool CameraMgr::FrameFloor(int FloorID, int FactoryID, bool glide) {
    if (cameraDragCTR == nullptr) return false;
    const engine::Transform& tr = cameraDragCTR->transform();
    const glm::ivec2 screen = engine::Camera::ScreenSize();
    // Both sides are raised to at least 1, so a window without size gives neither a division by
    // zero nor a zero aspect, which FramePoints rejects. A 1080 by 1920 screen gives 0.5625.
    const float aspect = static_cast<float>(std::max(1, screen.x)) / static_cast<float>(std::max(1, screen.y));
    const auto shot = CameraFraming::FrameFloor(FloorID, FactoryID, tr.Position(), tr.Right(), tr.Up(), aspect);
    if (!shot) return false;
    if (glide) {
        cameraDragCTR->SetOrSize(shot->size);
        // Ends a drag in progress and blocks new ones until the camera settles, so that a finger
        // cannot pull the target away from the framing.
        cameraDragCTR->inDrag = false;
        cameraDragCTR->InnerBlockDrag = true;
        cameraDragCTR->targetPos = shot->position;
    } else {
        // The size first: the area the camera may stand in depends on the zoom.
        cameraDragCTR->SetOrSizeImmediately(shot->size);
        cameraDragCTR->SetCameraPos(shot->position);
    }
    return true;
}

void CameraMgr::FrameOpening() {
    if (cameraDragCTR == nullptr) return;
    if (FrameFloor(1, FactoryMgr::Instance().CurFactoryID(), false)) return;
    // A factory without anchors: the camera's authored start.
    cameraDragCTR->SetCameraPos(CameraInitPOs);
    cameraDragCTR->SetOrSize(cameraDragCTR->maxGraphicSize);
}
