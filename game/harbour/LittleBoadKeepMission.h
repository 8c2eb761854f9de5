// A tow boat towing a boat up its floor's canal.
#pragma once

#include <string_view>

#include "game/frame/BaseState.h"
#include "game/harbour/LittleBoatInfo.h"
#include "game/harbour/PooledState.h"

class ProductInfo;

/// Pulls the boat along on top of its own movement (and the floor's tractors with it), and pays the factory
/// for every stage the boat reaches while towed, counting from the first stage of the line. Lets go near the
/// end of the line, or as soon as the boat is no longer on the line.
class LittleBoadKeepMission : public NamedState<LittleBoadKeepMission, LittleBoatInfo>,
                              public PooledState<LittleBoadKeepMission> {
  public:
    static constexpr std::string_view Name = "LittleBoadKeepMission";
    static constexpr float EndDistance = 20.0f; ///< lets go this far before the end of the line
    static constexpr double StageMul = 5.0;

    LittleBoadKeepMission(LittleBoatInfo* boat, ProductInfo* product)
        : NamedState(boat), productInfo(product) {}
    void StateStart() override;
    void StateUpdate(float mul, float Speed) override;
    void StateEnd() override {}

    ProductInfo* productInfo;
    float LogShipProcess = 0.0f; ///< the towed boat's progress seen last frame
    int LogShioStage = 0;        ///< stages already paid

  private:
    bool ProductOnLine() const;
};
