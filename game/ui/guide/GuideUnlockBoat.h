// The tow boats: the pier, then the level window's buy button.
#pragma once

#include "game/ui/guide/GuideChain.h"

class BoatModule;
namespace engine {
class Camera;
}
namespace engine::ui {
class RectTransform;
}

/// Linked at start-up in the first factory. Its hand shows over the pier once the canal chain is done and
/// a tow-boat level can be bought; a tap on the pier opens the level window.
class GuideUnlockBoat final : public GuideChain {
  public:
    static constexpr const char* ClassName = "GuideUnlockBoat";
    /// The window the pier opens, where tow-boat levels are bought.
    static constexpr const char* kLevelWindow = "PlusUpgradeWindow";
    GuideUnlockBoat();
    void DOListen() override;
};

/// A hand on the screen over the pier; ends once the level window is open while the hand shows.
class GuideUnlockBoatNode final : public GuideNode {
  public:
    void Start() override;
    void Update() override;
    void Over() override;
    const char* Name() const override { return "GuideUnlockBoatNode"; }
    bool WantsHand() const override { return m_show; }

    engine::GameObject* Goal = nullptr;
    engine::ui::RectTransform* Belong = nullptr;
    const engine::Camera* Atcamera = nullptr;
    const engine::Camera* Seecamera = nullptr;
    BoatModule* boatModules = nullptr;

  private:
    bool m_show = false;
};

/// The hand on the last row of the level window that can be bought; ends on a level bought or on the
/// window closing.
class GuideUnlockBoatNode2 final : public GuideNode {
  public:
    void Start() override;
    void Update() override {}
    void Over() override;
    const char* Name() const override { return "GuideUnlockBoatNode2"; }
};
