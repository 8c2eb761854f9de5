// The authored poses of the collection boats on the presentation stage.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

/// One pose: where and how a boat model stands on the stage.
struct TransData {
    std::string Name;
    engine::Vec3 LocalPos{0.0f};
    engine::Vec3 LocalRotate{0.0f};  ///< Euler degrees
    engine::Vec3 LocalScale{1.0f};
};

/// The list of poses prepared with the presentation window, one per boat of a world's collection; the
/// game only reads it.
///
/// Template keys: "TranDatas": [{"Name", "LocalPos", "LocalRotate", "LocalScale"}, ...].
class PileOfStones : public engine::Component {
public:
    PileOfStones() = default;
    PileOfStones(const PileOfStones&) = default;
    bool Load(const nlohmann::json& data) override;

    std::vector<TransData> TranDatas;
};
