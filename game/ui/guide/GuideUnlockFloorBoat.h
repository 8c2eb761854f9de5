// The ship collection: its button on the top panel, then the first ship that can be unlocked.
#pragma once

#include "game/ui/guide/GuideChain.h"

/// Starts when a ship of the collection can be unlocked: at once, or 10 s after a canal is built while one
/// still can.
class GuideUnlockFloorBoat final : public GuideChain {
  public:
    static constexpr const char* ClassName = "GuideUnlockFloorBoat";
    static constexpr float kRecheckSeconds = 10.0f;
    GuideUnlockFloorBoat();
    void DOListen() override;
};

/// The hand on the collection button; ends when the collection window is open.
class GuideUnlockFloorBoatNode final : public GuideNode {
  public:
    void Start() override;
    void Update() override;
    void Over() override;
    const char* Name() const override { return "GuideUnlockFloorBoatNode"; }
};

/// The hand on the unlock button of the first ship that can be unlocked; ends when the new ship is shown.
class GuideUnlockFloorBoatNode2 final : public GuideNode {
  public:
    void Start() override;
    void Update() override;
    void Over() override;
    const char* Name() const override { return "GuideUnlockFloorBoatNode2"; }
};
