// The registry of the pools of plain view objects, one pool per view class.
#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "game/frame/Pool.h"
#include "game/frame/Singleton.h"

/// Floors, products, tractors, gates, water planes, floor overlays, boats, visitors, fish, machines and ships
/// are presented by view objects that come and go with what they show; each view class has one pool here.
/// A view class's pool is reached by type: `ViewDistribute::Instance().PoolOf<ProductView>()`. The game's
/// names for them (waterPlaneViewPool, DoorViewPool, productviewPool, FloorviewPool, tractorviewPool,
/// FloorUIPool, LittleBoadViewPool, RoleWorkViewPool, RoleInTowViewPool, FishViewPool, FishMachineViewPool,
/// ShipViewPool, FishBoxFiewPool) are accessors over PoolOf; the view classes are only declared here, so an
/// accessor is usable wherever its view class is complete.
class FishView;
class FishMachineView;
class ShipView;
class FishBoxFiew;

class ViewDistribute : public Singleton<ViewDistribute> {
  public:
    template <class T = FishView> Pool<T>& FishViewPool() { return PoolOf<T>(); }
    template <class T = FishMachineView> Pool<T>& FishMachineViewPool() { return PoolOf<T>(); }
    template <class T = ShipView> Pool<T>& ShipViewPool() { return PoolOf<T>(); }
    template <class T = FishBoxFiew> Pool<T>& FishBoxFiewPool() { return PoolOf<T>(); }

    template <class T> Pool<T>& PoolOf() {
        auto& slot = m_pools[std::type_index(typeid(T))];
        if (!slot) slot = std::make_unique<Holder<T>>();
        return static_cast<Holder<T>&>(*slot).pool;
    }

  private:
    struct HolderBase {
        virtual ~HolderBase() = default;
    };
    template <class T> struct Holder : HolderBase { Pool<T> pool; };
    std::unordered_map<std::type_index, std::unique_ptr<HolderBase>> m_pools;
};
