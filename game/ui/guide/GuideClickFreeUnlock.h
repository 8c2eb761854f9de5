// The first launch: build the first canal for free, watch its lock fill, hold to speed a boat, zoom.
#pragma once

#include "game/ui/guide/GuideChain.h"

class DoorInfo;
class AbsWaterLeveInfo;
class FloorInfo;
class ProductInfo;
namespace engine {
class TrailRenderer;
}
namespace engine::ui {
class RectTransform;
}
namespace SampleView {
class FloorView;
}

/// Runs on a new game while the first factory stands unbuilt. From its first node to the end of its last
/// the harbour takes no taps and the HUD, the build overlay and the canal badges are hidden, so that the
/// hand is the only thing to follow.
class GuideClickFreeUnlock final : public GuideChain {
  public:
    static constexpr const char* ClassName = "GuideClickFreeUnlock";
    GuideClickFreeUnlock();
    void DOListen() override;
    void OnSkip() override;
};

/// The hand on the build overlay's "Build Free" button; ends when the canal is built.
class GuideClickFreeUnlockNode final : public GuideNode {
  public:
    explicit GuideClickFreeUnlockNode(engine::Vec2 focusRate) : focus(focusRate) {}
    void Start() override;
    void Update() override;
    void Over() override;
    const char* Name() const override { return "GuideClickFreeUnlockNode"; }

    engine::Vec2 focus;

  private:
    bool m_placed = false;
};

/// No hand: the camera watches the first lock empty and fill again; ends when the chamber is nearly full.
class GuideClickFreeUnlockNode1_1 final : public GuideNode {
  public:
    explicit GuideClickFreeUnlockNode1_1(engine::Vec2 focusRate) : focus(focusRate) {}
    void Start() override;
    void Update() override;
    void Over() override;
    const char* Name() const override { return "GuideClickFreeUnlockNode1_1"; }
    /// Its caption shows, so it counts as guiding.
    bool WantsHand() const override { return true; }

    SampleView::FloorView* floorView_1 = nullptr;
    DoorInfo* FirstDoor = nullptr;
    AbsWaterLeveInfo* CurWater = nullptr;
    engine::Vec2 focus;

  private:
    void SetPointer(bool shown);
};

/// A hold button under the first boat: while it is held the boat and the canal's tractors run at double
/// steps and the boat leaves a trail; ends when the boat reaches the end of its canal.
class GuideClickFreeUnlockNode2 final : public GuideNode {
  public:
    void Start() override;
    void Update() override;
    void Over() override;
    const char* Name() const override { return "GuideClickFreeUnlockNode2"; }
    bool WantsHand() const override { return true; }

    engine::GameObject* Product = nullptr;
    engine::GameObject* SpeedUpObj = nullptr;
    engine::ui::RectTransform* btnRect = nullptr;
    ::ProductInfo* info = nullptr;
    ::FloorInfo* FloorInfo = nullptr;
    bool SpeedUp = false;
    float Speed = 10.0f;
    float TractorSpeed = 10.0f;
    engine::GameObject* SpeedUpFXObj = nullptr;
    engine::TrailRenderer* SpeedUpFX = nullptr;

  private:
    /// The first boat of floor 1 may sail in a moment after the node starts.
    bool FindBoat();
};

/// The two-finger zoom hint; ends when the zoom starts to glide. Gives the player the harbour back.
class GuideClickFreeUnlockNode3 final : public GuideNode {
  public:
    void Start() override;
    void Update() override;
    void Over() override;
    const char* Name() const override { return "GuideClickFreeUnlockNode3"; }

    engine::Vec3 FocusPos{0.0f};
};
