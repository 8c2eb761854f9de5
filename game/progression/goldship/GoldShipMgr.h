// The golden ship: a treasure boat that sails a canal of the current factory and pays as it goes.
#pragma once

#include <string_view>

#include "game/frame/Singleton.h"

class FactoryInfo;
class FloorInfo;
class ProductInfo;

/// A treasure accepted from the tip column launches the golden ship on the built floor of the current
/// factory with the most room on its canal. It sails the canal like any boat and, at evenly spaced points
/// from progress 50 to the end of the channel, pays its treasure in equal parts into the coin balance, each
/// part shown as coins over the ship while its factory is on screen. The camera follows it for its first
/// two seconds. It holds back behind a boat it would run into. One ship at a time; nothing of it is saved.
class GoldShipMgr : public Singleton<GoldShipMgr> {
  public:
    static constexpr float StartOffset = 50.0f; ///< progress of the first checkpoint
    static constexpr float kGap = 20.0f;        ///< progress per checkpoint, before the even split
    static constexpr float kFocusTime = 2.0f;
    static constexpr float kLongFloorStart = 350.0f;
    static constexpr std::string_view Tio = "Please wait for the current golden ship to end";
    static constexpr std::string_view Tip2 = "There is no channel here";

    ProductInfo* product = nullptr; ///< the golden boat, none when no ship is under way
    FloorInfo* selectFloorInfo = nullptr;
    double AllReward = 0.0;
    float focusTime = 0.0f;
    int GetMoneyTime = 0;    ///< instalments
    int LogGetMoneyTime = 0; ///< instalments paid
    float PerGap = 0.0f;     ///< progress between checkpoints
    double add = 0.0;        ///< coins per instalment
    float lastProgress = 0.0f;

    /// No ship at start (nothing of one is saved); registers the console.
    void Init();
    bool HasGoldShip() const { return product != nullptr; }
    /// Launches a ship worth `reward` on the current factory. A factory without a built canal, or a ship
    /// already under way, refuses with a tip and brings the treasure offer back in about a second.
    bool AddGoldShipAtCurWorld(double reward);
    /// Once per frame of play.
    void Update();
    void Update(float dt);
    /// Forgets a ship under way (a new world).
    void Reset();

    /// Among the built floors with boats, the one whose newest boat is furthest along (most room behind it);
    /// `out` is that boat. None when no floor has a boat. The collection uses it for a newly collected ship.
    static FloorInfo* SelectOneFloor(FactoryInfo* factory, ProductInfo*& out);
    /// The built floor whose newest boat is least far along.
    static FloorInfo* SelectMinFloor(FactoryInfo* factory, ProductInfo*& out);
    /// Another boat on the floor ahead of the golden one and close enough in stages to run into.
    bool IsBlocked() const;

  private:
    friend class Singleton<GoldShipMgr>;
    GoldShipMgr() = default;

    void Refuse(std::string_view tip);
    bool ShipStillOnLine() const;
    void ShowInstalment();
};
