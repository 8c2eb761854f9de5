// A tow boat sailing out from its berth to the boat it is going to tow.
#pragma once

#include <string_view>

#include "engine/scene/Math.h"
#include "game/frame/BaseState.h"
#include "game/harbour/LittleBoatInfo.h"
#include "game/harbour/PooledState.h"

class ProductInfo;

/// Three seconds out to the boat; the view draws the curve from the berth to it.
class LittleBoadGoToMission : public NamedState<LittleBoadGoToMission, LittleBoatInfo>,
                              public PooledState<LittleBoadGoToMission> {
  public:
    static constexpr std::string_view Name = "LittleBoadGoToMission";
    static constexpr float needTime = 3.0f;

    LittleBoadGoToMission(LittleBoatInfo* boat, ProductInfo* product)
        : NamedState(boat), productInfo(product) {}
    void StateStart() override;
    void StateUpdate(float mul, float Speed) override;
    void StateEnd() override {}

    engine::Vec3 StartPoint{}; ///< the berth end of the floor's way home, where the trip starts
    float Process = 0.0f;      ///< 0 at the berth, 1 at the boat
    ProductInfo* productInfo;  ///< the boat to tow
};
