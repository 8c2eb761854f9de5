// Ties tweens to a scene object: when the object is destroyed, its tweens are killed with it.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Added by the tweening engine to every object it tweens, so that no tween outlives its target. A copy of
/// an object gets a fresh guard (its tweens are not copied).
class TweenGuard : public Component {
  public:
    TweenGuard() = default;
    TweenGuard(const TweenGuard& other) : Component(other) {}

    /// Makes sure `object` has a guard (and that the kind is registered, so copies carry it quietly).
    static void Ensure(GameObject& object);

  protected:
    void OnDestroy() override;
};

} // namespace engine
