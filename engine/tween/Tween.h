// Handles of running tweens and sequences: set them up by chaining, stop them, ask about them.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"

namespace engine {

class GameObject;
class TweenManager;

enum class LoopType : uint8_t {
    Restart, ///< every loop runs from the start again
    Yoyo,    ///< every other loop runs backwards
};

/// A tween changes one value over time: a position, a scale, a rotation, an alpha, any float. It waits out
/// its delay, then runs its duration (eased), loops if asked, and calls its completion callbacks at the end.
/// A Tween is a small handle; copies name the same tween, and a handle outlives its tween safely (every call
/// on a finished or killed tween does nothing). Settings are chained right after creation:
///
///     TweenManager::Get().Scale(icon, 1.0f, 0.3f).SetEase(Ease::OutBack).SetUnscaled().OnComplete(done);
///
/// Start values are read when the delay is over, so a tween that waits starts from wherever its target
/// stands by then.
class Tween {
  public:
    Tween() = default;

    /// Running (waiting, playing or paused), not finished or killed.
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    /// `count` runs in all (1 = no loop); -1 loops until killed.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    /// Runs on real time, unaffected by the game's time scale (windows, pause menus).
    Tween& SetUnscaled(bool unscaled = true);
    /// Calls `callback` once the tween has run to its end (not when it is killed without completing).
    Tween& OnComplete(std::function<void()> callback);
    /// Calls `callback` after every step with the eased progress (0..1 over one loop).
    Tween& OnUpdate(std::function<void(float)> callback);
    /// The key KillTarget finds the tween by (a transform, a component, any address).
    Tween& SetTarget(const void* target);
    /// Ties the tween to a scene object: when the object is destroyed the tween dies with it.
    Tween& LinkTo(GameObject& object);
    Tween& Pause();
    Tween& Play();

    /// Stops the tween. With `complete`, it jumps to its end first and calls its completion callbacks.
    void Kill(bool complete = false);
    /// Jumps to the end now (callbacks included).
    void Complete() { Kill(true); }

    float Duration() const;
    /// Seconds played, the delay not counted.
    float Elapsed() const;

  protected:
    friend class TweenManager;
    friend class Sequence;
    Tween(TweenManager* manager, uint32_t index, uint32_t generation)
        : m_manager(manager), m_index(index), m_generation(generation) {}

    TweenManager* m_manager = nullptr;
    uint32_t m_index = 0;
    uint32_t m_generation = 0;
};

/// A sequence runs tweens one after another (Append), together with the one appended last (Join), at set
/// times (Insert), with waits and callbacks between them. The tweens it holds are played by the sequence,
/// not on their own; killing the sequence kills them. A sequence is itself a tween: it has a delay, loops
/// (Restart only), completion callbacks, and can sit in another sequence.
class Sequence : public Tween {
  public:
    Sequence() = default;

    Sequence& Append(Tween tween);
    Sequence& Join(Tween tween);
    Sequence& Insert(float atSeconds, Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

  private:
    friend class TweenManager;
    Sequence(TweenManager* manager, uint32_t index, uint32_t generation)
        : Tween(manager, index, generation) {}
};

} // namespace engine
