// The observation tower of the factory on screen: decks, visitors, store, lock screen, hint and buttons.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "game/frame/ValueListenner.h"
#include "game/scene/AccumulationView.h"
#include "game/scene/RoleInTowView.h"
#include "game/scene/RoleWalkView.h"
#include "game/scene/SelectView.h"

namespace engine {
class Animator;
class ParticleSystem;
namespace ui {
class Button;
class Label;
} // namespace ui
} // namespace engine

class RoleModule;
class RoleInTowInfo;
class RoleWalkInfo;

/// Mirrors one tower (the one view is reused for every tower factory): the tower model of its deck level,
/// a model for every visitor walking or on a deck, the coin piles and diamonds of the store with their
/// labels, the collect and unlock buttons, the lock screen while shut and the hint over the tower while a
/// level can be bought. It changes the tower only through its operations.
class RoleModuleView {
  public:
    static constexpr float CoinTowardCamera =
        20.0f; ///< a visitor's coin label stands this far in front of it
    static constexpr engine::Vec2 FocusAt{0.5f, 0.4f}; ///< where the unlock button is brought on screen
    static constexpr float FocusZoom = 130.0f;         ///< and the camera's zoom there

    void SetDataAndViews(engine::GameObject* TOw, RoleModule* roleModule, engine::GameObject* ObsTowReward);
    void Update(float deltaTime);
    void ClearView();

    void AddRoleWalk(const std::shared_ptr<RoleWalkInfo>& info);
    void AddRoleInTow(const std::shared_ptr<RoleInTowInfo>& info);
    void ShowCoin(const RoleInTowInfo* info, double amount);
    void RefreshLayer();
    void SetLockUI();
    void SetTipTr();
    void OnAddLayer();
    void OnPriceUp();
    void OnFloorUnlock();
    void OnDiamondChange();
    void CheckMoneyUpdate();
    /// The collect button: the store's coins and diamonds fly to the counters, then the tower pays out.
    void Collect();
    /// The unlock button.
    void CallUnlock();
    void Focus();

    engine::GameObject* UnlockRoot = nullptr;
    engine::GameObject* LockRoot = nullptr;
    engine::GameObject* TowObj = nullptr;
    engine::GameObject* ObsTowReward = nullptr;
    RoleModule* roleModule = nullptr;
    std::vector<std::unique_ptr<RoleWalkView>> RoleWalkViews;
    std::vector<std::unique_ptr<RoleInTowView>> RoleInTowViews;
    AccumulationView diamondView;
    AccumulationView moneyView;
    engine::ParticleSystem* CollectionFX = nullptr;
    engine::ParticleSystem* unlockLayerFX = nullptr;
    engine::ParticleSystem* PriceUpFX = nullptr;
    SelectView Layers;
    ValueListenner<double> listenner{-1.0};
    ValueListenner<int> LayerListenner{-1};
    ValueListenner<int> diamondListenner{-1};
    engine::GameObject* UIObj = nullptr;
    engine::ui::Label* DiamondNum = nullptr;
    engine::ui::Label* CoinNum = nullptr;
    engine::ui::Button* btnCollect = nullptr;
    engine::ui::Button* btnUnlock = nullptr;
    engine::GameObject* TipTr = nullptr;
    engine::Animator* TipAnim = nullptr;

  private:
    void BindButtons();
    void UnbindButtons();
    RoleInTowView* ViewOf(const RoleInTowInfo* info) const;
    /// Gives back the views of the visitors who have left. Update does it while the harbour is looked at;
    /// a fast-forward rests the views while visitors keep coming, and the ones gone would pile up, their
    /// models still animating, until the harbour is looked at again.
    void RecycleLeft();

    int m_collectListener = -1;
    int m_unlockListener = -1;
};
