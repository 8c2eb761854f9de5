// The pier and tow boats of the factory on screen: building and clearing them, taps and level effects.
#pragma once

#include <memory>
#include <string>

#include "game/frame/BroadcastCallBack.h"
#include "game/frame/Singleton.h"
#include "game/scene/BoatViewModule.h"

namespace SampleView {

/// Holds the one pier view, moved to the factory on screen whenever it changes. The pier object comes from
/// "Factory/Pier/Pier_{1..3}" by the factory's place in the cycle of three. A tap on the pier opens its level
/// window; a tap on a berth's buy spot buys that boat.
class BoatViewModulesMgr : public Singleton<BoatViewModulesMgr> {
  public:
    static constexpr const char* PierName = "Towing Boat Pier";

    /// Builds the view, listens to factory switches and shows the current factory's pier.
    void Init();
    void Update();
    /// "Pier_1", "Pier_2" or "Pier_3".
    static std::string GetPierPrefabNum(int factoryID);
    BoatViewModule* CurView() const { return boatViewModule.get(); }

    std::unique_ptr<BoatViewModule> boatViewModule;
    engine::GameObject* Pier = nullptr;
    int FactoryID = 0; ///< the factory whose pier is shown; 0 for none

  private:
    friend class Singleton<BoatViewModulesMgr>;
    BoatViewModulesMgr() = default;

    void RegisterFactoryMsgs(bool on);
    void OnCreatCurFactoryView(const SendArgs& args);
    void OnClearCurFactoryView(const SendArgs& args);
    void OnDealClickObj(const SendArgs& args);
    void OnFactoryViewUISetAcive(const SendArgs& args);
    void OnAddBoat();
    void OnBoatGetCoin(const SendArgs& args);
    void OnShowBoatSpeedUp();
    void OnShowBoatPriceUp();
    void OnFloorUnlock();
    void OnGoldChange();
    void OnResetWorldOver();
    void Create(int factoryID);
    void ClearCurrent();
};

} // namespace SampleView
