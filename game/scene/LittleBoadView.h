// One berth of the tow-boat pier on screen: its buy panel and price, and its tow boat on its trips.
#pragma once

#include <vector>

#include "engine/scene/GameObject.h"
#include "game/frame/MachineView.h"

class BoatModule;
class LittleBoatInfo;
namespace engine {
class Animator;
class ParticleSystem;
} // namespace engine
namespace engine::ui {
class Button;
class Label;
} // namespace engine::ui

namespace SampleView {

/// A berth model ("Boat/TowBoat_Z", or "Boat/TowBoat_Z_2" for the low floors of the fishing-ground layout)
/// on the floor's berth anchor, and the tow boat "Boat/TowBoat". The berth shows its buy panel while its
/// boat is the next one to buy, its moorings once the boat is bought; the boat follows its trip through the
/// state views of its machine (waiting at the berth, sailing out on a curve, towing with its rope out,
/// sailing home) and wears one of its five models by the pier's levels.
///
/// Berth children: "Lock" with "Lock/UnlockObj" (tapping it buys the boat), "Lock/BoatUnlockUI" (the panel:
/// "Bg/btnUpgrade", its cover "Bg/btnUpgrade/Not", the price "Bg/Text", the padlock "Unlock/suo") and the
/// resting marker "Lock/TowBoat"; "Unlock". Boat children: "Rope" with its line "Rope/TexturedRope/Line"
/// and end "Rope/TexturedRope/FrontEnd", the particles "HealOnce02" and "wave", models "TowBoatLV1".."5".
class LittleBoadView {
  public:
    static constexpr float LittleBoadForwardDis = 40.0f; ///< the tow boat runs this far ahead of its boat
    static constexpr float YOffset = 3.0f;

    LittleBoadView();
    LittleBoadView(const LittleBoadView&) = delete;
    LittleBoadView& operator=(const LittleBoadView&) = delete;

    void SetModel(::LittleBoatInfo* info, BoatModule* module);
    void Refresh();
    void RefreshAtMoneyChange();
    void ClickLvUp();
    void Update();
    void SetUIActive(bool isActive);
    void ShowEarn(double gain);
    void ShowModle(int showModleIndex);
    void Clear();
    /// A tap on this berth's buy spot buys its boat; true when the tap was on it.
    bool DealClick(const engine::GameObject* clicked);

    /// The rope from the boat's stern to the rope's end, shown or hidden.
    void SetRope(bool shown);
    /// Stretches the rope's line from the boat to its end where it is now.
    void DrawRope();

    MachineView<LittleBoadView, ::LittleBoatInfo> ViewMachine;
    ::LittleBoatInfo* LittleBoatInfo = nullptr;
    BoatModule* boatModules = nullptr;
    int ID = 0;
    int index = 0;
    engine::GameObject* TowPier = nullptr;
    engine::GameObject* Boat = nullptr;
    engine::GameObject* UnlockCollider = nullptr;
    engine::GameObject* UIRoot = nullptr;
    engine::ui::Button* unlockBtn = nullptr;
    engine::Animator* animator = nullptr;
    engine::ui::Label* NeedCoin = nullptr;
    engine::GameObject* NoMoneyBlock = nullptr;
    engine::GameObject* Unlock = nullptr;
    engine::GameObject* Lock = nullptr;
    engine::Animator* UnlockAnim = nullptr;
    engine::GameObject* UnlockAnimObj = nullptr;
    engine::GameObject* BoatTr = nullptr;
    engine::GameObject* RopoObj = nullptr;
    engine::GameObject* BoatRopoTr = nullptr;
    engine::GameObject* RopeLine = nullptr;
    engine::ParticleSystem* LevelUp = nullptr;
    engine::ParticleSystem* wave = nullptr;
    std::vector<engine::GameObject*> Modles;

  private:
    int m_btnListener = -1;
    bool m_uiActive = true;
};

} // namespace SampleView
