// One scrolling surface of a factory model: a belt or a stretch of water whose texture flows.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace engine {
class Material;
}

/// A surface whose texture flows: the water of the canals and the sea. `Offset` is its flow in texture
/// units per second; `mask` says in which factories of the cycle it flows (bit k: factory cycle index k + 1).
/// The material it moves is the one of the mesh renderer on its object.
///
/// Template form: {"type": "ConveyorBeltProxy", "offset": [u, v], "mask": 7}.
class ConveyorBeltProxy : public engine::Component {
public:
    ConveyorBeltProxy() = default;
    ConveyorBeltProxy(const ConveyorBeltProxy& other) = default;

    bool Load(const nlohmann::json& data) override;

    /// The renderer's material (null with none).
    engine::Material* material() const;
    bool IsActiveInCycle(int cycleIndex) const { return cycleIndex >= 1 && cycleIndex <= 8 && (mask >> (cycleIndex - 1)) & 1u; }

    engine::Vec2 Offset{0.0f};     ///< flow, texture units per second
    std::uint8_t mask = 0xff;
    engine::Vec2 CurOffset{0.0f};  ///< where the texture has flowed to
};
