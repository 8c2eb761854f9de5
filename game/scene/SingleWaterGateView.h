// One filling valve of a lock chamber: its sluice block and the jet of water it lets in.
#pragma once

#include "engine/scene/GameObject.h"

/// A valve in the chamber wall. Opening v (0..1) lowers its block by 5 × v below the reference height and
/// shows a jet scaled (v, 1.2 v, 1); the jet's splash sits on the chamber's water.
/// Children of the valve object: "Block", "Water", "Water/Fall/Down".
class SingleWaterGateView {
public:
    SingleWaterGateView(engine::GameObject* valve, engine::GameObject* Y);

    void SetLerpAnim(float value);
    void SetDownFXHeight(float Height);

    engine::GameObject* Y = nullptr;
    engine::GameObject* BlockTR = nullptr;
    engine::GameObject* WaterTR = nullptr;
    engine::GameObject* DownFX = nullptr;
    float LogValve = -1.0f;
};
