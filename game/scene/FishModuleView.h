// The fishing ground of the factory on screen: machines, fish, ships, store, lock screen and hint.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "game/frame/ValueListenner.h"
#include "game/scene/AccumulationView.h"

namespace engine {
class Animator;
class GameObject;
class ParticleSystem;
namespace ui {
class Button;
class Label;
} // namespace ui
} // namespace engine
class FishInfo;
class FishMachineView;
class FishModule;
class FishShip;
class FishView;
class ShipView;

/// One view, reused for every fishing factory, over the scene object "Factory/FishFactory". It mirrors the
/// module of the factory on screen: a FishView per fish in flight, a ShipView per ship, the four machine
/// spots, the store's coin piles and diamonds with their labels; before unlocking, the lock screen with its
/// unlock button. A tap on the fishing ground opens its level window, a tap on the store collects it.
class FishModuleView {
  public:
    static constexpr const char* ObservationName = "Fishing Grounds";
    static constexpr int MaxFlyCoins = 20;
    static constexpr int MaxFlyDiamonds = 8;
    /// The zoom the fishing ground is held at while its level window is open: the quay and its four machines
    /// fill the top half of the screen above the window.
    static constexpr float LevelWindowFov = 150.0f;

    FishModuleView();
    ~FishModuleView();
    FishModuleView(const FishModuleView&) = delete;
    FishModuleView& operator=(const FishModuleView&) = delete;

    void SetDataAndViews(engine::GameObject* TOw, FishModule* module);
    void Update();
    void Refresh();
    void ClearView();
    void SetLockUI();
    void OnFloorUnlock();
    void CallUnlock();
    void Focus();
    void AddFish(std::shared_ptr<FishInfo> fishInfo);
    void AddFishShip(std::shared_ptr<FishShip> ship);
    void ShowMoney(double gain);
    void OnAddFishMash();
    /// The collect button: coins and diamonds fly to the counters, then the store is paid out.
    void Collect();
    void OnDiamondChange();
    void DealClick(engine::GameObject* ClickObj);
    void CheckMoneyUpdate();
    void OnPriceAdd();

    /// How many coins and diamonds a collection sends flying.
    int CoinsToFly() const;
    int DiamondsToFly() const;

    engine::GameObject* UnlockRoot = nullptr;
    engine::GameObject* LockUIRoot = nullptr;
    engine::GameObject* TowObj = nullptr;
    FishModule* fishModule = nullptr;
    std::vector<std::unique_ptr<FishMachineView>> FishMachineViews;
    std::vector<std::unique_ptr<FishView>> fishViews;
    std::vector<std::unique_ptr<ShipView>> ShipViews;
    engine::ParticleSystem* unlockLayerFX = nullptr;
    engine::ParticleSystem* PriceUpFX = nullptr;
    engine::ParticleSystem* CollectionFX = nullptr;
    engine::GameObject* ObsTowCollider = nullptr;
    engine::GameObject* CollectCollider = nullptr;
    engine::GameObject* UIObj = nullptr;
    engine::ui::Button* btnUnlock = nullptr;
    AccumulationView diamondView;
    AccumulationView moneyView;
    ValueListenner<double> listenner{-1.0};
    engine::ui::Label* DiamondNum = nullptr;
    engine::ui::Label* CoinNum = nullptr;
    engine::ui::Button* btnCollect = nullptr;
    engine::GameObject* TipTr = nullptr;
    engine::Animator* TipAnim = nullptr;
    engine::GameObject* ObsTowCenter = nullptr;

  private:
    void UnbindButtons();
    /// The fishing ground's level window, the camera held on its centre.
    void OpenLevelWindow();
    static void PlayFx(engine::ParticleSystem* fx);
    int m_unlockListener = 0;
    int m_collectListener = 0;
    engine::RoutineHandle m_focusLater;
};
