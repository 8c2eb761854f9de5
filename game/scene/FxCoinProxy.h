// A coin of the currency bar's shower: it bursts out, then flies to its counter (or when touched).
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/tween/Tween.h"

namespace engine::ui {
class Image;
}

/// The pooled icon "Particle/FxFly" as a collectable coin: it springs to a random point on a small circle
/// around where it appeared, and from there flies to its counter at `speed` units a second. A finger that
/// touches it after the spring sends it on at once.
class FxCoinProxy : public engine::Component {
public:
    FxCoinProxy() = default;
    FxCoinProxy(const FxCoinProxy& other) : Component(other), speed(other.speed) {}

    engine::ui::Image* imgCoin = nullptr;
    engine::Vec3 spawnPos{0.0f};
    engine::Vec3 flyPos{0.0f};
    engine::Vec3 targetPos{0.0f};
    engine::Tween tweener;
    bool canCollect = false;
    float speed = 5;

    void SetData(const std::string& _iconStr);
    void Spawn(const engine::Vec3& _spawnPos, const engine::Vec3& _targetPos, float _radius, float size);
    void Collect();
    void ClearData();
    void PointerEnter() { Collect(); }
};
