// The flow of every scrolling surface of a factory model, by the factory on show.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class ConveyorBeltProxy;

/// Sits on a factory model and moves the textures of its scrolling surfaces every frame: which surfaces
/// flow depends on the factory's place in the cycle of `FactoryCycleNum` factories. When it starts, is
/// disabled or the game quits, every surface goes back to its rest offset.
///
/// Template form: {"type": "ConveyorBeltMgr", "factoryCycleNum": 3, "speedMul": 1}. The proxies are every
/// ConveyorBeltProxy below its object.
class ConveyorBeltMgr : public engine::Component {
public:
    ConveyorBeltMgr() = default;
    ConveyorBeltMgr(const ConveyorBeltMgr& other)
        : engine::Component(other), FactoryCycleNum(other.FactoryCycleNum), SpeedMul(other.SpeedMul) {}

    bool Load(const nlohmann::json& data) override;

    /// One frame for the factory `factoryID`.
    void Step(int factoryID, float dt);
    /// Cycle index 1..FactoryCycleNum of a factory (the factory id itself when FactoryCycleNum is 0).
    int CycleIndex(int factoryID) const;
    /// Every surface back to (0, 0).
    void ResetOffsets();

    int FactoryCycleNum = 3;
    std::vector<ConveyorBeltProxy*> ConveyorBeltProxys;
    float SpeedMul = 1.0f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Collect();
};
