/*
 * Turns a distance or fraction along a spline into a position, rotation and optional scale for a
 * node. Each evaluation overwrites the one shared sample, which the Set methods read straight
 * afterwards. SetByDistance and SetByDistance_Reseve do the placing, SetByProcess and
 * SetByProcess_Reseve multiply by Lenght and call them, and SetFace limits the turning.
 */
#include "game/harbour/MoveHelp.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FrameTime.h"

MoveHelp::MoveHelp() {
    Followe = engine::GameObject::Create("Follower");
    Tr = &Followe->transform();
    follower = Followe->AddComponent<engine::SplineFollower>();
    // Evaluation only: the helper never moves itself along the path.
    follower->SetFollow(false);
}

MoveHelp::MoveHelp(engine::Spline* s) : MoveHelp() {
    SetSpline(s);
}

void MoveHelp::SetSpline(engine::Spline* s) {
    spline = s;
    follower->SetSpline(s);
    // A null spline gives length 0 and leaves the helper object under its previous parent.
    Lenght = s ? static_cast<float>(s->CalculateLength(0.0, 1.0)) : 0.0f;
    if (s) Followe->SetParent(&s->gameObject(), false);
}

void MoveHelp::EvaluateByProcess(float process) {
    follower->Evaluate(process, sample);
}

void MoveHelp::EvaluateByDistance(float Distance) {
    // The follower evaluates fractions, so the distance is converted first.
    follower->Evaluate(follower->DistanceToFraction(Distance), sample);
}

const engine::SplineSample& MoveHelp::GetByProcess(float process) {
    EvaluateByProcess(process);
    return sample;
}

const engine::SplineSample& MoveHelp::GetByDistance(float Distance) {
    EvaluateByDistance(Distance);
    return sample;
}

void MoveHelp::SetByProcess_Unqual(engine::Transform& OpeTr, float process, bool SetSize) {
    EvaluateByProcess(process);
    OpeTr.SetPositionAndRotation(sample.position, sample.rotation);
    if (SetSize) OpeTr.SetLocalScale(engine::Vec3(sample.size));
}

void MoveHelp::SetByProcess(engine::Transform& OpeTr, float process, bool SetSize) {
    // The -1 makes SetFace turn the node at once.
    SetByDistance(OpeTr, Lenght * process, SetSize, -1.0f);
}

void MoveHelp::SetByDistance(engine::Transform& OpeTr, float process, bool SetSize, float NeeLimitRotate) {
    EvaluateByDistance(process);
    OpeTr.SetPosition(sample.position);
    SetFace(OpeTr, sample.rotation, NeeLimitRotate);
    if (SetSize) OpeTr.SetLocalScale(engine::Vec3(sample.size));
}

void MoveHelp::SetByDistance_Reseve(engine::Transform& OpeTr, float distance, float NeeLimitRotate,
                                    bool isReseve, bool FaceToForward, bool SetSize) {
    // On a path of length 100, a distance of 30 in reverse is evaluated at 70.
    EvaluateByDistance(isReseve ? Lenght - distance : distance);
    OpeTr.SetPosition(sample.position);
    engine::Quat target = sample.rotation;
    // The sample faces along the path. Reverse travel with FaceToForward needs the half turn to
    // face where it is going; forward travel without FaceToForward gets it too and faces
    // backwards.
    if (isReseve == FaceToForward) target = target * rotationY180;
    SetFace(OpeTr, target, NeeLimitRotate);
    if (SetSize) OpeTr.SetLocalScale(engine::Vec3(sample.size));
}

void MoveHelp::SetByProcess_Reseve(engine::Transform& OpeTr, float process, bool isReseve,
                                   float NeeLimitRotate, bool FaceToForward, bool SetSize) {
    SetByDistance_Reseve(OpeTr, Lenght * process, NeeLimitRotate, isReseve, FaceToForward, SetSize);
}

void MoveHelp::SetFace(engine::Transform& OpeTr, const engine::Quat& newRotation, float NeeLimitRotate) {
    if (NeeLimitRotate <= 0.0f) {
        OpeTr.SetRotation(newRotation);
        return;
    }
    const engine::Quat current = OpeTr.Rotation();
    // A quaternion and its negative are the same rotation, hence the absolute value. The cap at 1
    // keeps rounding from pushing acos out of its range, which would give NaN.
    const float d = std::min(std::abs(glm::dot(newRotation, current)), 1.0f);
    // Almost aligned already: snapping here avoids dividing by a tiny angle below.
    if (d > 0.999999f) {
        OpeTr.SetRotation(newRotation);
        return;
    }
    // The angle still to turn, in degrees: a d of 0.7071 gives about 90.
    const float angle = 2.0f * std::acos(d) * 57.29578f;
    if (angle == 0.0f) {
        OpeTr.SetRotation(newRotation);
        return;
    }
    // The share of the remaining angle allowed this frame. With 90 degrees left, a limit of 180
    // per second and a frame of 0.1 s, it is 18 / 90 = 0.2. The cap at 1 stops a long frame from
    // turning past the target.
    const float t = std::min(1.0f, engine::GetFrameTime().deltaTime() * NeeLimitRotate / angle);
    OpeTr.SetRotation(glm::slerp(current, newRotation, t));
}
