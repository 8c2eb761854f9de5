#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/GameObject.h"

namespace engine {

Transform* Transform::Parent() const {
    GameObject* p = m_owner->Parent();
    return p ? &p->transform() : nullptr;
}

int Transform::ChildCount() const {
    return m_owner->ChildCount();
}

Transform* Transform::GetChild(int index) const {
    GameObject* c = m_owner->GetChild(index);
    return c ? &c->transform() : nullptr;
}

void Transform::MarkDirty() {
    if (m_dirty) return;
    m_dirty = true;
    const int n = m_owner->ChildCount();
    for (int i = 0; i < n; ++i)
        m_owner->GetChild(i)->transform().MarkDirty();
}

// Views write their objects' placement every frame, mostly unchanged: an unchanged value leaves the cached
// world matrices of the whole subtree valid.
void Transform::SetLocalPosition(const Vec3& p) {
    if (p == m_localPosition) return;
    m_localPosition = p;
    MarkDirty();
}

void Transform::SetLocalRotation(const Quat& q) {
    const Quat n = glm::normalize(q);
    if (n == m_localRotation) return;
    m_localRotation = n;
    MarkDirty();
}

Vec3 Transform::LocalEulerAngles() const {
    return EulerDegreesFromQuat(m_localRotation);
}

void Transform::SetLocalEulerAngles(const Vec3& degrees) {
    // The same angles again (a view turning a wheel that stands still) need no trigonometry.
    if (m_eulerValid && degrees == m_euler && m_localRotation == m_eulerRotation) return;
    SetLocalRotation(QuatFromEulerDegrees(degrees));
    m_euler = degrees;
    m_eulerRotation = m_localRotation;
    m_eulerValid = true;
}

void Transform::SetLocalScale(const Vec3& s) {
    if (s == m_localScale) return;
    m_localScale = s;
    MarkDirty();
}

void Transform::SetLocalPositionAndRotation(const Vec3& p, const Quat& q) {
    const Quat n = glm::normalize(q);
    if (p == m_localPosition && n == m_localRotation) return;
    m_localPosition = p;
    m_localRotation = n;
    MarkDirty();
}

const Mat4& Transform::LocalToWorldMatrix() const {
    if (m_dirty) {
        Mat4 local = glm::translate(Mat4(1.0f), m_localPosition) * glm::mat4_cast(m_localRotation);
        local[0] *= m_localScale.x;
        local[1] *= m_localScale.y;
        local[2] *= m_localScale.z;
        const Transform* parent = Parent();
        if (parent) {
            m_world = parent->LocalToWorldMatrix() * local;
            m_worldRotation = parent->m_worldRotation * m_localRotation;
        } else {
            m_world = local;
            m_worldRotation = m_localRotation;
        }
        m_dirty = false;
        m_inverseValid = false;
        static uint64_t s_revisions = 0;
        m_worldRevision = ++s_revisions;
    }
    return m_world;
}

Mat4 Transform::WorldToLocalMatrix() const {
    const Mat4& world = LocalToWorldMatrix();
    if (!m_inverseValid) {
        // A placement is translation, rotation and scale: its inverse needs no general 4x4 inverse.
        m_worldInverse = glm::affineInverse(world);
        m_inverseValid = true;
    }
    return m_worldInverse;
}

Vec3 Transform::Position() const {
    return Vec3(LocalToWorldMatrix()[3]);
}

void Transform::SetPosition(const Vec3& world) {
    // Written back unchanged (read, adjusted on one axis, written): the round trip through the parent's
    // inverse would move it by a rounding error and spoil every cached matrix below.
    if (world == Position()) return;
    const Transform* parent = Parent();
    const Vec3 local = parent ? parent->InverseTransformPoint(world) : world;
    // Under a parent scaled flat (a lock's water fall shut to nothing) no local place reaches the point:
    // the old one is kept, since an undefined one would stay with the object after the parent grows again.
    if (glm::any(glm::isnan(local)) || glm::any(glm::isinf(local))) return;
    SetLocalPosition(local);
}

Quat Transform::Rotation() const {
    LocalToWorldMatrix();
    return m_worldRotation;
}

void Transform::SetRotation(const Quat& world) {
    const Transform* parent = Parent();
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * world : world);
}

Vec3 Transform::EulerAngles() const {
    return EulerDegreesFromQuat(Rotation());
}

void Transform::SetEulerAngles(const Vec3& degrees) {
    SetRotation(QuatFromEulerDegrees(degrees));
}

void Transform::SetPositionAndRotation(const Vec3& world, const Quat& worldRotation) {
    const Transform* parent = Parent();
    if (parent) {
        m_localPosition = parent->InverseTransformPoint(world);
        m_localRotation = glm::normalize(glm::inverse(parent->Rotation()) * worldRotation);
    } else {
        m_localPosition = world;
        m_localRotation = glm::normalize(worldRotation);
    }
    MarkDirty();
}


Vec3 Transform::LossyScale() const {
    const Mat4& m = LocalToWorldMatrix();
    const Quat r = Rotation();
    // Undo the rotation so that a mirrored axis keeps its sign.
    const glm::mat3 unrotated = glm::mat3_cast(glm::inverse(r)) * glm::mat3(m);
    return {unrotated[0][0], unrotated[1][1], unrotated[2][2]};
}

Vec3 Transform::Forward() const {
    return Rotation() * kVec3Forward;
}
Vec3 Transform::Right() const {
    return Rotation() * kVec3Right;
}
Vec3 Transform::Up() const {
    return Rotation() * kVec3Up;
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
    return Vec3(LocalToWorldMatrix() * Vec4(local, 1.0f));
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    return Vec3(WorldToLocalMatrix() * Vec4(world, 1.0f));
}

Vec3 Transform::TransformDirection(const Vec3& local) const {
    return Rotation() * local;
}

Vec3 Transform::InverseTransformDirection(const Vec3& world) const {
    return glm::inverse(Rotation()) * world;
}

void Transform::Translate(const Vec3& delta) {
    SetPosition(Position() + delta);
}

void Transform::LookAt(const Vec3& target, const Vec3& up) {
    const Vec3 dir = target - Position();
    if (glm::dot(dir, dir) < 1e-12f) return;
    SetRotation(QuatLookRotation(dir, up));
}

void Transform::CopyLocalFrom(const Transform& other) {
    m_localPosition = other.m_localPosition;
    m_localRotation = other.m_localRotation;
    m_localScale = other.m_localScale;
    MarkDirty();
}

} // namespace engine
