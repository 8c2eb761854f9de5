#include "engine/scene/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
float WrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d < 0.0f) d += 360.0f;
    // Values a hair under 360 come from rounding; they read better as 0.
    if (d >= 359.9999f) d = 0.0f;
    return d;
}
} // namespace

Quat QuatFromEulerDegrees(const Vec3& degrees) {
    const Quat qx = glm::angleAxis(degrees.x * kDegToRad, kVec3Right);
    const Quat qy = glm::angleAxis(degrees.y * kDegToRad, kVec3Up);
    const Quat qz = glm::angleAxis(degrees.z * kDegToRad, kVec3Forward);
    return qy * qx * qz;
}

Vec3 EulerDegreesFromQuat(const Quat& q) {
    // R = Ry * Rx * Rz; glm matrices are indexed [column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    const float m12 = m[2][1];
    const float sx = std::clamp(-m12, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y = 0.0f;
    float z = 0.0f;
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: yaw and roll turn about the same axis; put it all in yaw.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {WrapDegrees(x * kRadToDeg), WrapDegrees(y * kRadToDeg), WrapDegrees(z * kRadToDeg)};
}

Quat QuatLookRotation(const Vec3& forward, const Vec3& up) {
    const float len = glm::length(forward);
    if (len < 1e-9f) return kQuatIdentity;
    const Vec3 f = forward / len;
    Vec3 r = glm::cross(up, f);
    float rl = glm::length(r);
    if (rl < 1e-6f) {
        // Forward runs along `up`: any right angle to it will do; keep it stable.
        r = glm::cross(std::abs(f.y) < 0.9f ? kVec3Up : kVec3Forward, f);
        rl = glm::length(r);
    }
    r /= rl;
    const Vec3 u = glm::cross(f, r);
    return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

float QuatAngleDegrees(const Quat& a, const Quat& b) {
    const float d = std::min(std::abs(glm::dot(a, b)), 1.0f);
    return 2.0f * std::acos(d) * kRadToDeg;
}

} // namespace engine
