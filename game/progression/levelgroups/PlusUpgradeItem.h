// One row of a facility's level window: a property's icon, description, level, price and buttons.
#pragma once

#include "engine/core/Routine.h"

class LVInfo;
namespace engine {
class GameObject;
class ParticleSystem;
} // namespace engine
namespace engine::ui {
class Button;
class Image;
class Label;
} // namespace engine::ui

/// Shows one levelled property. The buy button wears the colour of the price's currency (teal for coins,
/// violet for diamonds) and is covered while the level cannot be bought; the row is blocked while its
/// precondition fails. A coin price the player cannot pay yet but would earn within a minute offers, after a
/// second, a free level for a rewarded video.
///
/// Children: "imgIcon", "btnUpgrade" with "btnUpgrade/Shadow", "btnUpgrade/Not", "btnUpgrade/gold" (price),
/// "btnUpgrade/gold/Icon", "btnUpgrade/FX_box_ui"; "block", "txtDesc", "txtLv", "Btn_free", "Btn_Max".
class PlusUpgradeItem {
  public:
    static constexpr const char* CashColor = "#0AD4D2FF";
    static constexpr const char* CashShadow = "#15858EFF";
    static constexpr const char* DiamondColor = "#8F8FFFFF";
    static constexpr const char* DiamondShadow = "#555598FF";
    static constexpr float VideoDelay = 1.0f;

    explicit PlusUpgradeItem(engine::GameObject* row);
    ~PlusUpgradeItem();
    PlusUpgradeItem(const PlusUpgradeItem&) = delete;
    PlusUpgradeItem& operator=(const PlusUpgradeItem&) = delete;

    /// Shows the row for a property (null hides it).
    void SetData(LVInfo* info);
    void Refresh();
    void CheckVideo();
    void CancelVideoCheck();
    bool CanUpgrede() const;
    bool VideoShown() const;

    void OnUpgradeClick();
    void OnFreeClick();

    engine::GameObject* obj;
    LVInfo* lVInfo = nullptr;
    engine::ui::Button* btnUp = nullptr;

  private:
    engine::ui::Image* imgIcon = nullptr;
    engine::ui::Image* btnImage = nullptr;
    engine::ui::Image* btnShadow = nullptr;
    engine::GameObject* notCover = nullptr;
    engine::GameObject* block = nullptr;
    engine::ui::Label* gold = nullptr;
    engine::ui::Image* goldIcon = nullptr;
    engine::ui::Label* txtDesc = nullptr;
    engine::ui::Label* txtLv = nullptr;
    engine::ParticleSystem* fx = nullptr;
    engine::ui::Button* btnFree = nullptr;
    engine::GameObject* btnMax = nullptr;
    engine::RoutineHandle m_videoCheck;
};
