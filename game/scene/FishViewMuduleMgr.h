// The views of the fishing ground while a fishing factory is on screen.
#pragma once

#include <memory>

#include "game/frame/BroadcastCallBack.h"
#include "game/frame/Singleton.h"

namespace engine {
class GameObject;
}
class FactoryInfo;
class FishModuleView;

/// Owns the one fishing-ground scene object ("Factory/FishFactory", placed as authored) and the one
/// FishModuleView that shows it. When a fishing factory comes on screen it listens to that module's
/// announcements and builds the view; when the factory goes it clears the view and hides the object.
class FishViewMuduleMgr : public Singleton<FishViewMuduleMgr> {
  public:
    void Init();
    void Update();
    /// The view while a fishing factory is on screen, else null.
    FishModuleView* CurView() const;
    /// Where the level window's camera looks (null without a fishing ground on screen).
    engine::GameObject* ObsTowCenter() const;
    engine::GameObject* ObsTow = nullptr;

  private:
    friend class Singleton<FishViewMuduleMgr>;
    FishViewMuduleMgr();
    ~FishViewMuduleMgr();
    void RegisterViewMsg();
    void UnregisterViewMsg();
    void OnCreatCurFactoryView(const SendArgs& args);
    void OnClearCurFactoryView(const SendArgs& args);
    void OnDealClickObj(const SendArgs& args);
    void OnAddFish(const SendArgs& args);
    void OnAddFishShip(const SendArgs& args);
    void OnFishAddMoney(const SendArgs& args);
    void OnFishPriceAdd();
    void OnFishMachineNumAdd();
    void OnFloorUnlock();
    void OnResetWorldOver();
    void OnDiamondChange();
    /// The fishing ground shows once its factory has more than one floor open.
    void ShowObject(const FactoryInfo* factory);

    std::unique_ptr<FishModuleView> fishModuleView;
    bool m_subscribed = false;
    bool m_viewMsg = false;
};
