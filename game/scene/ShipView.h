// A visiting ship of the fishing ground on screen, with its cargo of boxes.
#pragma once

#include <memory>
#include <vector>

#include "game/frame/MachineView.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
} // namespace engine
class FishShip;

/// The model "Boat/Fishing_boat_E" of one FishShip. Its state views (ShipCome1View, ShipCome2View,
/// ShipCallView, ShipOutVIew) follow the ship's state machine; the model's "BoxPoses" are the twenty places
/// where loaded boxes show on deck, and "wave" is its bow wave.
class ShipView {
  public:
    ShipView();
    ShipView(const ShipView&) = delete;
    ShipView& operator=(const ShipView&) = delete;

    void SetData(std::shared_ptr<FishShip> ship);
    void Update();
    void Clear();
    /// Shows exactly the first n box places.
    void SetBoxNum(int n);
    /// Shows box place i.
    void SetBoxIndex(int i);
    int ShownBoxes() const;

    MachineView<ShipView, FishShip> ViewMachine;
    std::shared_ptr<FishShip> fishShipInfo;
    engine::GameObject* Boat = nullptr;
    engine::Transform* BoatTR = nullptr;
    std::vector<engine::GameObject*> Boxes;
    engine::ParticleSystem* wave = nullptr;

  private:
    int m_waveClearFrames = 0; ///< the wave is cleared a frame after the jump to the first place
};
