// One icon flying from a place in the harbour to a counter of the interface.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/tween/Tween.h"

namespace engine::ui {
class Image;
}

/// The pooled icon "Particle/FxFly" on its way to a counter: it pops out to a random point around where it
/// appeared while growing to `size`, flies to the counter while turning to `Endsize`, waits there a moment
/// and goes back to the pool, calling its arrival action.
class UIFLyProxy : public engine::Component {
public:
    UIFLyProxy() = default;
    UIFLyProxy(const UIFLyProxy& other) : Component(other) {}

    engine::ui::Image* imgCoin = nullptr;
    engine::Vec3 spawnPos{0.0f};
    engine::Vec3 flyPos{0.0f};
    engine::Vec3 targetPos{0.0f};
    engine::Sequence sequence;
    std::function<void()> CollectAct;

    void SetData(const std::string& _iconStr);
    void Spawn(const engine::Vec3& _spawnPos, const engine::Vec3& _targetPos, float _radius,
               std::function<void()> action, float size, float Endsize, float StayTime);
    void ClearData();
};
