// The floating coin label that rises over a floor's stage when a boat earns there.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "game/scene/SceneTypes.h"

namespace engine::ui {
class Label;
}

/// The component on the pooled earn label "Particle/coinCount": a world-space label "Text (TMP)" that shows
/// the coins a boat earned at a stage, rises and fades over two seconds and then goes back to the pool. Its
/// rise and fade (what an animator plays on the phone) are stepped by the factory view manager.
class FxEarnProxy : public engine::Component {
public:
    static constexpr float LifeTime = 2.0f;  ///< seconds until the label returns to the pool
    static constexpr float RiseHeight = 60.0f; ///< canvas units it rises over its life

    FxEarnProxy() = default;
    FxEarnProxy(const FxEarnProxy& other) : engine::Component(other) {}

    /// Shows the gain (through the money display), with " x" and the running multiplier when it exceeds 1
    /// and isMul; restarts the rise and activates the label.
    void SetData(double gain, bool isMul);
    /// Back to the pool; state None.
    void ClearData();
    /// One frame of rise and fade; at LifeTime the label clears itself.
    void Step(float dt);

    /// Every label now showing, oldest first (the manager steps them).
    static const std::vector<FxEarnProxy*>& Working();
    /// Clears every label now showing (switching factories).
    static void ClearAll();

    engine::ui::Label* txtEarn = nullptr;
    ItemState State = ItemState::None;
    float animTime = 0.0f; ///< seconds since SetData (the animator's clock)
    engine::Vec3 WorldPoint{0.0f}; ///< where it rises from: the object's place when SetData was called

protected:
    void OnAttach() override;
    void OnDestroy() override;

private:
    void Apply();
    void FindLabel();
};
