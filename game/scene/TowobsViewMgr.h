// The observation tower on screen: the one tower object and the view of the tower factory shown.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "game/frame/BroadcastCallBack.h"
#include "game/frame/Singleton.h"
#include "game/scene/RoleModuleView.h"

/// Owns the tower object (one for the whole run, on the hill of the first layout's harbour) and the view of
/// the tower of the factory on screen. It shows the tower for tower factories once they have a second
/// canal, hides it otherwise, routes taps on the tower (the level window) and its ticket booth (collect)
/// and turns the tower's messages into what the view shows.
class TowobsViewMgr : public Singleton<TowobsViewMgr> {
  public:
    static constexpr const char* ObservationName = "Observation Deck";

    void Init();
    void Update();
    RoleModuleView* CurView() { return roleModuleView.get(); }
    /// Camera zoom (orthographic size) per step of the level window's view.
    static constexpr float FovToZoom = 1.6f;
    /// The level window's zoom: 80 at deck level 1, 90 at 2, 100 above, in FovToZoom steps.
    static float LevelWindowFov(int deckLevel);
    /// What a tap on the scene does to the tower: opens the level window over it, or collects.
    void DealClick(engine::GameObject* clicked);
    /// The tower's level window ("Observation Deck"), its camera on the tower's centre.
    void OpenLevelWindow();

    const engine::Vec3 pos{59.99f, 49.1f, 253.59f};
    std::unique_ptr<RoleModuleView> roleModuleView;
    engine::GameObject* ObsTow = nullptr;
    engine::GameObject* ObsTowCollider = nullptr;
    engine::GameObject* ObsTowReward = nullptr;
    engine::GameObject* ObsTowCenter = nullptr;
    int shownFactory = 0; ///< the tower factory the view shows, 0 for none

  private:
    friend class Singleton<TowobsViewMgr>;
    TowobsViewMgr() = default;

    void OnCreatCurFactoryView(const SendArgs& args);
    void OnClearCurFactoryView(const SendArgs& args);
    void OnResetWorldOver();
    void ShowFor(int factoryID);
    void RegisterViewMsgs();
    void UnregisterViewMsgs();
    void OnDealClickObj(const SendArgs& args);
    void OnRoleAdd(const SendArgs& args);
    void OnRoleInTowAdd(const SendArgs& args);
    void OnAddObsTowCoin(const SendArgs& args);
    void OnObservationDeckAdd();
    void OnObservationDeckPreceUp();
    void OnFloorUnlock();
    void OnDiamondChange();
    void SetTowerShown();

    bool m_subscribed = false;
    bool m_viewMsgs = false;
};
