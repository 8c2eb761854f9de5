// The camera manager: brings the camera controller up, keeps its areas per world type, hears focus messages.
#pragma once

#include "engine/scene/Math.h"
#include "game/frame/BroadcastCallBack.h"
#include "game/frame/Singleton.h"

class CameraDragCTR;
class ViewableCameraArea;

/// Finds the camera controller at start-up (making the game camera from the template "MainCamera" when the
/// scene has none), reads the two camera-range resources
/// ("Data/CameraMoveRange/CameraMoveRange_1" and "_2", each with the areas "CameraMoveRangeMin" and
/// "CameraMoveRangeMax") and gives the controller the pair of the current world type. Every frame it runs
/// the controller's smoothing; it turns `CameraFocus` and `CameraFocus_Continue` into focus moves and puts the
/// camera back on the factory's opening framing on `WorldViewChange`.
class CameraMgr : public Singleton<CameraMgr> {
public:
    void Init();
    void Update();
    void RefreshCameraMoveRange();

    /// (goal Vec3, screen rate Vec2[, size float]).
    void OnCameraFocus(const SendArgs& args);
    void OnCameraFocus_Continue(const SendArgs& args);
    void OnWorldChange();

    /// Brings the camera to the framing of a floor of a factory (CameraFraming), gliding (drags wait until
    /// it has settled) or at once. False when the floor has no anchors or there is no camera.
    bool FrameFloor(int FloorID, int FactoryID, bool glide);
    /// The framing a factory opens with: its first canal, at once. The start of the game and every factory
    /// switch come back to it.
    void FrameOpening();

    CameraDragCTR* cameraDragCTR = nullptr;
    engine::Vec3 CameraInitPOs{0.0f};
    const ViewableCameraArea* min_1 = nullptr;
    const ViewableCameraArea* min_2 = nullptr;
    const ViewableCameraArea* Max_1 = nullptr;
    const ViewableCameraArea* Max_2 = nullptr;

private:
    friend class Singleton<CameraMgr>;
    CameraMgr() = default;
    void ReadRange(const char* name, const ViewableCameraArea*& min, const ViewableCameraArea*& max);
    bool m_subscribed = false;
};
