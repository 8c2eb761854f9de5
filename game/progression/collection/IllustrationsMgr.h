// The collection of ship models: which models a factory's boats may sail as.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/frame/BroadcastCallBack.h"
#include "game/frame/Singleton.h"
#include "game/progression/collection/IllustrationsInfo.h"

/// Every factory's collection of ship models ("illustrations"). The table lists the ships of factories 1 to
/// 3; the later factories repeat them by their place in the cycle of three (4 and 7 those of 1, 5 and 8 those
/// of 2, 6 those of 3) as copies with indices of their own (10 x (factory - 1) + position), so each factory
/// collects its own. A ship collected for free goes on a per-factory stack that makes it the model of the
/// factory's very next boat; after that boats draw among every collected model.
class IllustrationsMgr : public Singleton<IllustrationsMgr> {
  public:
    using InfoList = std::vector<std::unique_ptr<IllustrationsInfo>>;
    static constexpr int kFactoryCount = 8;

    /// Builds the lists from the table (reading the saved unlocks) and listens to `FloorUnlock`.
    void Init();
    void ClearMsg();

    /// The collection of a factory, in table order; an empty list for a factory that has none.
    const InfoList& GetInfoAtWorld(int factoryID) const;
    /// The entry with this index in any factory, or null.
    IllustrationsInfo* GetInfo(int index) const;
    /// Some entry of the factory on screen can be collected now: not collected, its canals built and the
    /// diamonds in hand for its price (a free entry costs none).
    bool HasAnyCanUnlock() const;
    /// Makes `BoatIndex` the model of the factory's next boat.
    void AddNewUnlockShip(int factoryID, int BoatIndex);
    /// The models a new boat of the factory draws from: the newest one collected for free while there is
    /// one waiting (taken off its stack), else every collected model in list order.
    std::vector<int> GetHasUnlockShopIndex(int FactoryID);
    /// The same into `models` (emptied first): a new boat asks, several times a second.
    void GetHasUnlockShopIndex(int FactoryID, std::vector<int>& models);
    /// A new world: every entry of every factory uncollected (saved).
    void Reset();

    std::map<int, InfoList> keyValuePairs;
    std::map<int, std::vector<int>> HighWeightBoat; ///< per factory, last in first out; not saved

  private:
    friend class Singleton<IllustrationsMgr>;
    IllustrationsMgr() = default;

    void OnFloorUnlock(const SendArgs& args);

    bool m_listening = false;
};
