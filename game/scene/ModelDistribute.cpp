/*
 * Turns factory, floor and index numbers into model names and takes the matching objects from the
 * pool. The static name functions hold the naming rules and the getters pass their result on, so a
 * name can be had without taking a model.
 */
#include "game/scene/ModelDistribute.h"

#include "engine/core/Random.h"
#include "game/frame/ObjectPool.h"
#include "game/frame/ToolMgr.h"
#include "game/progression/collection/IllustrationsMgr.h"

std::string ModelDistribute::ShipModelName(int nameIndex) {
    return nameIndex < 0 ? std::string("BoatAD") : "Boat" + std::to_string(nameIndex);
}

engine::GameObject* ModelDistribute::GetShipModel(int nameIndex) const {
    return ObjectPool::Instance().Get("Boat", ShipModelName(nameIndex), false);
}

int ModelDistribute::GetRandomShipModelIndex(int FactoryID) const {
    // The one list is shared by all calls to save allocations, so this must not run on two threads
    // at once.
    static std::vector<int> models; // kept: a boat is made several times a second
    IllustrationsMgr::Instance().GetHasUnlockShopIndex(FactoryID, models);
    // Also keeps the random pick below from indexing an empty list.
    if (models.empty()) return 1;
    return models[static_cast<size_t>(engine::GetRandom().RangeInt(0, static_cast<int>(models.size())))];
}

engine::GameObject* ModelDistribute::GetTractorObj(int) const { return ObjectPool::Instance().Get("Tractor", false); }

std::string ModelDistribute::BoatPierModelName(int floorID, int FacotryID) {
    // Factories 2, 5 and 8 leave remainder 2 and so use the second layout.
    const bool firstLayout = ToolMgr::GetRemainder(FacotryID, 3) != 2;
    return firstLayout || ToolMgr::GetRemainder(floorID, 5) > 3 ? "TowBoat_Z" : "TowBoat_Z_2";
}

engine::GameObject* ModelDistribute::GetBoatPierObj(int floorID, int FacotryID) const {
    return ObjectPool::Instance().Get("Boat", BoatPierModelName(floorID, FacotryID), false);
}

engine::GameObject* ModelDistribute::GetBoatObj(int) const { return ObjectPool::Instance().Get("Boat", "TowBoat", false); }

engine::GameObject* ModelDistribute::GetRoleModel(int nameIndex, engine::GameObject* parent) const {
    return ObjectPool::Instance().Get("Role", "Role" + std::to_string(nameIndex), parent, false);
}
