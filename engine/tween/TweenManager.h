// The tweening engine: makes move, scale, rotate and value tweens and sequences and steps them each frame.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

/// The process-wide tweens. The frame driver calls Update once per frame (after the frame time has begun);
/// tweens on scaled time stop while the game is paused, unscaled ones go on. Tweens on a transform are tied
/// to its object (destroying the object kills them) and can be killed by target: KillTarget(&transform).
///
/// Tweens live in a pool that is reused, so creating and finishing tweens in steady state allocates nothing
/// beyond what a callback's captures need. Callbacks run inside Update, on the main loop; they may start and
/// kill tweens (new tweens begin stepping in the next frame).
class TweenManager {
  public:
    static TweenManager& Get();

    /// Any float: `setter` receives the value at every step.
    Tween Value(float from, float to, float duration, std::function<void(float)> setter);
    /// Moves to a position, local (relative to the parent) or world.
    Tween Move(Transform& transform, const Vec3& to, float duration, bool local = true);
    Tween Scale(Transform& transform, const Vec3& to, float duration);
    Tween Scale(Transform& transform, float to, float duration) {
        return Scale(transform, Vec3(to), duration);
    }
    /// Turns to local Euler angles (degrees), each axis the short way round.
    Tween Rotate(Transform& transform, const Vec3& eulerTo, float duration);
    /// Turns by local Euler angles (degrees); 360 is a full turn.
    Tween RotateBy(Transform& transform, const Vec3& eulerDelta, float duration);
    /// Waits; with OnComplete, a delayed call.
    Tween Delay(float seconds);
    Sequence NewSequence();

    /// Steps on the process frame time (scaled and unscaled steps).
    void Update();
    /// Steps on explicit steps (tests, tools).
    void Update(float scaledDt, float unscaledDt);

    /// Kills every tween with this target; returns how many. With `complete` they jump to their end first.
    int KillTarget(const void* target, bool complete = false);
    /// Kills every tween tied to this object (LinkTo, or on its transform).
    int KillOwner(const GameObject* owner);
    void KillAll();
    /// Tweens running at the top level (not counting those inside sequences).
    int ActiveCount() const;
    /// Pool size (for the allocation benchmark).
    size_t Capacity() const { return m_tweens.size(); }

  private:
    friend class Tween;
    friend class Sequence;

    enum class Kind : uint8_t { Value, Move, MoveWorld, Scale, Rotate, Interval, Callback, Sequence };

    struct Child {
        uint32_t index;
        uint32_t generation;
        float start;
    };

    struct Data {
        uint32_t generation = 1;
        bool alive = false;
        bool started = false;
        bool completed = false;
        bool paused = false;
        bool unscaled = false;
        Kind kind = Kind::Value;
        Ease ease = kDefaultEase;
        LoopType loopType = LoopType::Restart;
        int loops = 1;
        float delay = 0.0f;
        float duration = 0.0f;
        float elapsed = 0.0f; ///< time since the tween began, delay included
        Transform* transform = nullptr;
        const GameObject* owner = nullptr;
        const void* target = nullptr;
        Vec3 from{0.0f}, to{0.0f};
        bool relative = false; ///< `to` is added to the start value
        bool shortWay = false; ///< rotation: each axis turns the short way
        float fromValue = 0.0f, toValue = 0.0f;
        std::function<void(float)> setter;
        std::function<void()> onComplete;
        std::function<void(float)> onUpdate;
        int parent = -1; ///< the sequence that plays this tween
        std::vector<Child> children;
        float lastChildStart = 0.0f;
    };

    Data* Find(uint32_t index, uint32_t generation);
    const Data* Find(uint32_t index, uint32_t generation) const;
    uint32_t Allocate(Kind kind, float duration);
    Tween Make(Kind kind, float duration);
    Tween TransformTween(Kind kind, Transform& transform, const Vec3& to, float duration);
    void Free(uint32_t index);
    void Link(uint32_t index, GameObject& object);
    /// Plays `index` to a time measured from its beginning; true once it has finished.
    bool GoTo(uint32_t index, float time);
    void Apply(Data& d, float progress);
    void Capture(Data& d);
    float TotalTime(const Data& d) const;
    void Kill(uint32_t index, bool complete);
    void AddChild(uint32_t sequence, Tween child, float start);

    std::vector<Data> m_tweens;
    std::vector<uint32_t> m_free;
};

} // namespace engine
