// The overlay over one built floor: its level badge, and the panel with income, level-up and prestige.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/scene/Math.h"

namespace engine {
class Animator;
class GameObject;
class ParticleSystem;
class Transform;
} // namespace engine
namespace engine::ui {
class Button;
class Image;
class Label;
} // namespace engine::ui

class FloorInfo;

namespace SampleView {

/// Every built floor of the factory on screen carries a small level badge over its canal. Tapping the badge
/// swaps it for the floor's panel: level, income, the level-up button with its price, the stars and bar of
/// the current block of five levels and, at the top level, the prestige button. Tapping anywhere else
/// swaps the panel back for the badge. The overlay only reads the floor and calls its operations.
///
/// The badge and the panel are pooled objects ("FactoryUI/DamUpUI", "FactoryUI/DamUI") that the floor view
/// hands over in SetView; the overlay hangs them on two small world-space canvases of its own placed at the
/// floor's anchors, "WorldUI/Floor{id}Tip" and "WorldUI/Floor{id}Main", so that the badge is tapped at
/// "WorldUI/Floor1Tip/DamUpUI(Clone)" and the level-up button at
/// "WorldUI/Floor1Main/DamUI(Clone)/btnUpgrade".
class FloorUI {
  public:
    static constexpr const char* COLOR_UNLOCK = "#0AD4D2FF";
    static constexpr const char* COLOR_UNLOCKShadow = "#15858EFF";
    static constexpr const char* COLOR_LOCK = "#A4A4A4FF";
    static constexpr const char* COLOR_LOCKShadow = "#676767FF";
    /// The full scale of badge and panel; the swap eases each between 0 and this.
    static constexpr float BaseSacle = 15.0f;

    FloorUI() = default;
    ~FloorUI();
    FloorUI(const FloorUI&) = delete;
    FloorUI& operator=(const FloorUI&) = delete;

    engine::GameObject* ItemGO = nullptr; ///< the panel
    engine::GameObject* TipObj = nullptr; ///< the level badge
    engine::Transform* Trans = nullptr;
    ::FloorInfo* FloorInfo = nullptr;
    engine::ui::Image* imgBtn = nullptr;
    engine::ui::Image* fillBG = nullptr;
    engine::ui::Image* imgFill = nullptr;
    engine::ui::Image* imgMedal = nullptr;
    engine::ui::Label* txtCost = nullptr;
    engine::ui::Label* txtLevel = nullptr;
    engine::ui::Label* txtLevelAtTip = nullptr;
    engine::ui::Label* txtIncome = nullptr;
    engine::GameObject* startsTR = nullptr;
    engine::ParticleSystem* psCoin = nullptr;
    engine::ui::Button* btnReset = nullptr;
    engine::ui::Button* btnUpgrade = nullptr;
    engine::ui::Button* btnTip = nullptr; ///< the badge itself, so that a tap on it reaches DealClick
    engine::Animator* TipAnimator = nullptr;
    float UIANimTime = 0.3f;
    std::vector<engine::GameObject*> starList;
    engine::ui::Image* BtnShadow = nullptr; ///< the lower lip of the level-up button
    engine::GameObject* CanReSet = nullptr;
    engine::GameObject* arrowAtTip = nullptr;  ///< the badge's up arrow: shown only when the next level can be paid
    bool CurState = false; ///< true while the panel (not the badge) is shown

    /// Takes the pooled panel and badge, looks up their controls and wires the buttons.
    void SetView(engine::GameObject* panel, engine::GameObject* badge);
    void SetData(::FloorInfo* floor);
    void Refresh();
    /// The income label as coins per second (after every gain change of the factory).
    void RefreshIncome();
    void SetStar();
    void SetExpandActive(bool active);
    void SetShow(bool ShowMainUI);
    /// A tap on `tapped`: the badge opens the panel, anything outside the panel closes it.
    void DealClick(engine::GameObject* tapped);
    void ClearData();
    void OnUpgradeClick();
    void OnResetClick();

    /// How far the panel has grown in: 0 shows the badge, 1 the whole panel.
    float PanelOpenRate() const;
    /// The world point the panel hangs at (its canvas's point), or the origin before it is placed.
    engine::Vec3 PanelWorldPoint() const;

    /// Every overlay with a floor, in the order they got it (taps on one badge reach them all).
    static const std::vector<FloorUI*>& Live();
    /// Hands a tap to every live overlay.
    static void DealClickAll(engine::GameObject* tapped);

  private:
    void Place();
    void ApplyScales(float panelValue);
    /// An open panel that stands past a screen edge, under the balances or under the bottom bar brings the
    /// camera along just far enough to show it whole.
    void KeepPanelInView();
    engine::GameObject* Holder(engine::GameObject*& holder, const char* suffix);

    engine::GameObject* m_tipHolder = nullptr;
    engine::GameObject* m_mainHolder = nullptr;
    std::optional<engine::RoutineHandle> m_animDelay;
    int m_tipListener = -1;
    int m_upgradeListener = -1;
    int m_resetListener = -1;
};

} // namespace SampleView
