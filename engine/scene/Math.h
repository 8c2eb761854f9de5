// Vector, quaternion and matrix types of the scene (glm), and the Euler-angle helpers the content uses.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// World axes: +X right, +Y up, +Z forward. A node faces along its local +Z.
inline constexpr Vec3 kVec3Right{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 kVec3Up{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kVec3Forward{0.0f, 0.0f, 1.0f};
inline constexpr Quat kQuatIdentity{1.0f, 0.0f, 0.0f, 0.0f};

inline constexpr float kDegToRad = 0.017453292519943295f;
inline constexpr float kRadToDeg = 57.29577951308232f;

/// Rotation from Euler angles in degrees, applied roll (Z) first, then pitch (X), then yaw (Y).
Quat QuatFromEulerDegrees(const Vec3& degrees);
/// The Euler angles in degrees (each in [0, 360)) that QuatFromEulerDegrees turns back into `q`.
Vec3 EulerDegreesFromQuat(const Quat& q);
/// A rotation whose +Z points along `forward` and whose +Y leans toward `up` (identity for a zero forward).
Quat QuatLookRotation(const Vec3& forward, const Vec3& up = kVec3Up);
/// Angle between two rotations in degrees (0 .. 180).
float QuatAngleDegrees(const Quat& a, const Quat& b);

} // namespace engine
