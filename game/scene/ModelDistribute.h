// Picks the models that the harbour's boats, ships, tractors and visitors are shown with.
#pragma once

#include <string>

#include "game/frame/Singleton.h"

namespace engine {
class GameObject;
}

/// Chooses and hands out the scene models of what moves in the harbour. Every model comes from the scene-object
/// pool and is parked under the pool's node unless a parent is given; the views place it. The ship model of a
/// new product boat is a random one of the models collected for its factory, or model 1 when none is; a tower
/// visitor is one of ten walkers.
class ModelDistribute : public Singleton<ModelDistribute> {
  public:
    /// "Boat/Boat{n}", or "Boat/BoatAD" for a negative index (the video boat).
    engine::GameObject* GetShipModel(int nameIndex) const;
    static std::string ShipModelName(int nameIndex);
    int GetRandomShipModelIndex(int FactoryID) const;
    engine::GameObject* GetTractorObj(int floorID) const;
    /// The tow boat at a floor's pier: "Boat/TowBoat_Z" for first-layout factories and the upper floors of
    /// the fishing-ground layout, "Boat/TowBoat_Z_2" for its lower floors.
    engine::GameObject* GetBoatPierObj(int floorID, int FacotryID) const;
    static std::string BoatPierModelName(int floorID, int FacotryID);
    engine::GameObject* GetBoatObj(int floorID) const;
    /// A visitor of the observation tower: "Role/Role{nameIndex}", under `parent` (the pool's parking object
    /// when null).
    engine::GameObject* GetRoleModel(int nameIndex, engine::GameObject* parent = nullptr) const;
};
