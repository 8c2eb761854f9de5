// The build overlay of a factory: the next floor's price, its building timer, the skips and the confirmation.
#pragma once

#include <optional>

#include "engine/core/Routine.h"
#include "engine/scene/Math.h"
#include "game/frame/BroadcastCallBack.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
} // namespace engine
namespace engine::ui {
class Button;
class Label;
} // namespace engine::ui
namespace SampleView {
class FactoryView;
}

class FactoryInfo;
class FloorInfo;

/// The factory on screen offers its next floor through one overlay standing over that floor's canal:
/// the price and build button while the floor is for sale, the building permit with its countdown and
/// the skips (a rewarded video or diamonds) while it is being built, and the confirmation button once the
/// timer has run out. It hides when the factory has no floor left to build. It only reads the floor and
/// calls its operations.
///
/// Built once on the pooled "FactoryUI/FactoryUI" object, which it hangs on the overlay canvas
/// "WorldUI/Factory": the build button is tapped at "WorldUI/Factory/FactoryUI(Clone)/Lock/btnUpgrade".
class FactoryUI {
  public:
    explicit FactoryUI(engine::GameObject* overlay);
    ~FactoryUI();
    FactoryUI(const FactoryUI&) = delete;
    FactoryUI& operator=(const FactoryUI&) = delete;

    SampleView::FactoryView* FactoryView = nullptr;
    ::FactoryInfo* FactoryInfo = nullptr;
    ::FloorInfo* FloorInfo = nullptr; ///< the floor offered next
    engine::GameObject* ItemGO = nullptr;
    engine::Transform* Trans = nullptr;
    engine::GameObject* Lock = nullptr;
    engine::ui::Label* txtCost = nullptr;
    engine::ui::Button* btnUnlock = nullptr;
    engine::Animator* animUnlock = nullptr;
    engine::GameObject* btnUnlockImg = nullptr;
    engine::GameObject* TimeLock = nullptr;
    engine::GameObject* BuildingPermit = nullptr;
    engine::ui::Label* txtBuildingCost = nullptr;
    engine::ui::Button* btnBuilding = nullptr;
    engine::Animator* animBuildingUnlock = nullptr;
    engine::GameObject* SkipBuildingNot = nullptr;
    engine::GameObject* BuildingPermitPending = nullptr;
    engine::ui::Label* txtTime = nullptr;
    engine::ui::Label* txtSkipCost = nullptr;
    engine::ui::Button* btnAD = nullptr;
    engine::ui::Button* btnSkip = nullptr;
    engine::GameObject* SkipNot = nullptr;
    engine::GameObject* ConfirmObj = nullptr;
    engine::ui::Button* ConfirmBtn = nullptr;
    std::optional<engine::RoutineHandle> CoDelayAnim;

    /// Follows the factory shown by `view`; `factory` is that view's factory.
    void SetData(SampleView::FactoryView* view, ::FactoryInfo* factory);
    void ClearData();
    void RefreshUI();
    void RefreshUnlock();
    void RefreshWaitCutDown();
    void RefreshAnim();
    void FreshBtnNot();
    void FreshDiamondBtnNot();
    bool IsCanRefresh();
    void Unlock(bool isBuilding);
    void Upgrade(bool adSelectCard);
    void ConfirmUpgrade();
    void OnUnlockClick();
    void OnBuildingUnlockClick();
    void OnADClick();
    void OnSkipClick();
    void SuccessAD();
    void SetExpandActive(bool active);

    /// The overlay of the factory on screen (the game has one), or none before it is built.
    static FactoryUI* Current();
    /// The world point the overlay stands at (the next floor's anchor).
    engine::Vec3 WorldPoint() const;

    /// "1:05:09": whole hours (days counted in), minutes and seconds of a remaining time.
    static std::string FormatRemaining(double seconds);

  private:
    void OnGoldChange(const SendArgs&);
    void OnDiamondChange(const SendArgs&);
    void ShowPrice(engine::ui::Label* label) const;

    engine::GameObject* m_holder = nullptr;
    bool m_subscribed = false;
};
