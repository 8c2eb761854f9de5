// One tow boat of a factory's pier: the floor it serves, whether it is bought, and where it is in its trip.
#pragma once

#include "game/frame/StateMachine.h"

class BoatModule;
class FloorInfo;

/// A tow boat belongs to one floor of its factory. Once bought it waits at its berth until a boat starts up
/// the floor's line, sails out to it, tows it up the canal (faster, and paying the factory for every stage
/// the towed boat reaches) and sails home when the towed boat reaches the end of the line. Nothing of it is
/// saved: a new launch finds every boat waiting at its berth.
class LittleBoatInfo {
  public:
    LittleBoatInfo(BoatModule& module, FloorInfo* floorInfo);
    LittleBoatInfo(const LittleBoatInfo&) = delete;
    LittleBoatInfo& operator=(const LittleBoatInfo&) = delete;

    int FactoryID = 0;
    int FloorID = 0;         ///< the floor's position 1..5
    BoatModule* boatModules; ///< the pier it belongs to
    bool HasUnlock = false;  ///< bought
    FloorInfo* floor;        ///< the floor it tows for
    StateMachine<LittleBoatInfo> stateMachine;

    /// One frame of the boat's trip (the machine runs on the frame time: multiplier and speed 1).
    void Update() { stateMachine.Update(1.0f, 1.0f); }
};
