// The placement of a scene object: local position, rotation and scale, and its cached world matrix.
#pragma once

#include <cstdint>

#include "engine/scene/Math.h"

namespace engine {

class GameObject;

/// Where a scene object sits relative to its parent. Every GameObject owns exactly one Transform; the
/// hierarchy itself (parent, ordered children) lives on the GameObject and is reachable from here.
/// The world matrix is cached and recomputed only after this node or one of its ancestors moved, so
/// reading world positions every frame costs a few multiplications and never allocates.
class Transform {
  public:
    explicit Transform(GameObject& owner) : m_owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *m_owner; }
    /// The parent's transform, or nullptr for a root.
    Transform* Parent() const;
    int ChildCount() const;
    Transform* GetChild(int index) const;

    // Local placement (relative to the parent).
    const Vec3& LocalPosition() const { return m_localPosition; }
    void SetLocalPosition(const Vec3& p);
    const Quat& LocalRotation() const { return m_localRotation; }
    void SetLocalRotation(const Quat& q);
    /// Local rotation as Euler degrees (roll Z, then pitch X, then yaw Y).
    Vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const Vec3& degrees);
    const Vec3& LocalScale() const { return m_localScale; }
    void SetLocalScale(const Vec3& s);
    void SetLocalPositionAndRotation(const Vec3& p, const Quat& q);

    // World placement.
    Vec3 Position() const;
    void SetPosition(const Vec3& world);
    Quat Rotation() const;
    void SetRotation(const Quat& world);
    Vec3 EulerAngles() const;
    void SetEulerAngles(const Vec3& degrees);
    void SetPositionAndRotation(const Vec3& world, const Quat& worldRotation);
    /// The world scale, approximate under skewed parents.
    Vec3 LossyScale() const;

    Vec3 Forward() const; ///< world +Z of this node
    Vec3 Right() const;   ///< world +X
    Vec3 Up() const;      ///< world +Y

    const Mat4& LocalToWorldMatrix() const;
    /// Changes whenever the world matrix is worked out anew (no two matrices of any node share a value), so
    /// whatever was derived from the matrix can be kept while this stays the same.
    uint64_t WorldRevision() const {
        LocalToWorldMatrix();
        return m_worldRevision;
    }
    Mat4 WorldToLocalMatrix() const;
    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 TransformDirection(const Vec3& local) const; ///< rotation only
    Vec3 InverseTransformDirection(const Vec3& world) const;

    /// Moves by `delta` in world space.
    void Translate(const Vec3& delta);
    /// Turns so that +Z points at `target` (world), +Y toward `up`.
    void LookAt(const Vec3& target, const Vec3& up = kVec3Up);

    /// Copies local position, rotation and scale (used when cloning objects).
    void CopyLocalFrom(const Transform& other);

  private:
    friend class GameObject;
    /// Marks this node and every descendant as needing a new world matrix. A dirty node's descendants are
    /// always dirty too, so the walk stops at the first node that already is.
    void MarkDirty();

    GameObject* m_owner;
    Vec3 m_localPosition{0.0f};
    Quat m_localRotation{kQuatIdentity};
    Vec3 m_localScale{1.0f};
    mutable Mat4 m_world{1.0f};
    mutable Quat m_worldRotation{kQuatIdentity}; ///< refreshed with m_world
    mutable bool m_dirty = true;
    Vec3 m_euler{0.0f};                   ///< the angles last given to SetLocalEulerAngles
    Quat m_eulerRotation{kQuatIdentity}; ///< and the rotation they gave
    bool m_eulerValid = false;
    mutable Mat4 m_worldInverse{1.0f};
    mutable bool m_inverseValid = false; ///< m_worldInverse belongs to the current m_world
    mutable uint64_t m_worldRevision = 0;
};

} // namespace engine
