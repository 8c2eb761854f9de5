// Following an authored path: where the point at a distance or fraction lies, and placing nodes there.
#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineFollower.h"

/// Everything that moves in the harbour (fish, ships, tow boats, visitors, tractors, the boats of a floor)
/// keeps only a distance or a fraction along one of these; the views turn it into a place with the Set...
/// operations. A MoveHelp wraps one spline with a follower on a helper object "Follower" under the spline's
/// object, remembers the path's length and reuses one sample for every evaluation, so placing any number
/// of objects on the same path allocates nothing. Read `sample` before the next evaluation on the path.
///
/// A fraction (`process`) is 0 at the start and 1 at the end and is not proportional to length; a distance
/// is in world units from the start, clamped to the path.
class MoveHelp {
  public:
    MoveHelp();
    explicit MoveHelp(engine::Spline* spline);
    MoveHelp(const MoveHelp&) = delete;
    MoveHelp& operator=(const MoveHelp&) = delete;

    /// Follows `spline`: measures `Lenght` and moves the helper object under the spline's object.
    void SetSpline(engine::Spline* spline);
    engine::Spline* GetSpline() const { return spline; }

    void EvaluateByProcess(float process);
    void EvaluateByDistance(float Distance);
    const engine::SplineSample& GetByProcess(float process);
    const engine::SplineSample& GetByDistance(float Distance);

    /// World position and rotation of the raw fraction `process`; with SetSize a uniform local scale of the
    /// path's size there.
    void SetByProcess_Unqual(engine::Transform& OpeTr, float process, bool SetSize);
    /// As SetByDistance at `Lenght` × `process`, turning at once: equal steps of `process` are equal lengths.
    void SetByProcess(engine::Transform& OpeTr, float process, bool SetSize);
    /// Places the node at distance `process` and turns it toward the path's direction there, at most
    /// NeeLimitRotate degrees per second of frame time (at once when NeeLimitRotate ≤ 0).
    void SetByDistance(engine::Transform& OpeTr, float process, bool SetSize, float NeeLimitRotate);
    /// Placement for travel either way: with isReseve the node is `distance` from the end. It faces the
    /// path's direction turned half round when isReseve equals FaceToForward, so FaceToForward makes it face
    /// its direction of travel both ways.
    void SetByDistance_Reseve(engine::Transform& OpeTr, float distance, float NeeLimitRotate, bool isReseve,
                              bool FaceToForward, bool SetSize);
    void SetByProcess_Reseve(engine::Transform& OpeTr, float process, bool isReseve, float NeeLimitRotate,
                             bool FaceToForward, bool SetSize);
    /// Turns the node toward `newRotation`, at most NeeLimitRotate degrees per second of frame time.
    void SetFace(engine::Transform& OpeTr, const engine::Quat& newRotation, float NeeLimitRotate);

    engine::GameObject* Followe = nullptr; ///< the helper object "Follower"
    engine::Transform* Tr = nullptr;       ///< its node
    engine::SplineFollower* follower = nullptr;
    float Lenght = 0.0f;         ///< the whole path, world units, measured when the spline is set
    engine::SplineSample sample; ///< the last evaluation, overwritten by every call
    const engine::Quat rotationY180 = engine::QuatFromEulerDegrees({0.0f, 180.0f, 0.0f});

  private:
    engine::Spline* spline = nullptr;
};
