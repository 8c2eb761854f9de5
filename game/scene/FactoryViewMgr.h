// The views of the factory on show: building them, switching factories behind the curtain, taps on the scene.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/frame/BroadcastCallBack.h"
#include "game/frame/Singleton.h"

class FactoryInfo;
class FactoryUI;
class ProductInfo;

namespace SampleView {

class FactoryView;

/// Owns the view of the factory being shown and keeps one FactoryView per factory id. It builds the view of
/// the current factory at start-up, rebuilds it when the factory changes, switches to the previous or next
/// factory behind the black curtain (`PreFactory`, `NextFactory`), routes taps on the scene to the overlays
/// and the harbour views, and turns the economy's messages into what the floors show. Views only read the
/// economy; the overlays change it through the floors' operations.
class FactoryViewMgr : public Singleton<FactoryViewMgr> {
public:
    void Init();
    void Update();

    FactoryView* CurrentFactoryView() const { return currentFactoryView; }
    FactoryView* GetFactoryViewByFactoryID(int factoryID) const;
    /// "World_1", "World_2" or "World_3" by the factory's place in the cycle of three.
    static std::string GetWorldModelName(int FactoryID);
    void InitFactory();
    FactoryView* CreateView(FactoryInfo* info, int factoryID);
    /// Switches to a factory behind the curtain; the one already shown is ignored.
    void GoFactory(int NextFacotyID);
    /// The switch itself, once the screen is covered.
    void SwitchFactoryNow(int NextFacotyID);
    void RefreshUI();
    void MoveComplete(int FloorID, const std::string& ProductSID, const ProductInfo* productInfo);
    /// The tap rule: press and release within 1 % of the screen height, not over the interface.
    void OnPlayerClickUp(const SendArgs& args);

    std::map<int, std::unique_ptr<FactoryView>> factoryViewDic;
    FactoryView* currentFactoryView = nullptr;
    const FactoryInfo* lastFactoryInfo = nullptr;
    std::unique_ptr<::FactoryUI> FactoryUI;
    bool Switching = false; ///< a switch waits behind the curtain

private:
    friend class Singleton<FactoryViewMgr>;
    FactoryViewMgr();
    ~FactoryViewMgr();
    void InitMsg();
    /// While the curtain closes on the way to a factory, reads its harbour model and pier ahead a slice a
    /// frame.
    void PrepareNextModels();
    void OnWorldChange();
    void OnFloorUnlock(const SendArgs& args);
    void OnFloorUpgrade(const SendArgs& args);
    void OnUnlockAllView();
    void OnFloorEarnCoin(const SendArgs& args);
    void OnRefreshFloorView(const SendArgs& args);
    void OnProductInfoChange(const SendArgs& args);
    void OnFloorPrestigeUpgrade(const SendArgs& args);
    void OnCheckUnlockTimeChange();
    void OnRefreshAllFloorGain();
    void OnRefreshFloorUIs();
    void OnPlusReward(const SendArgs& args);
    void OnProductInfoChangeModel(const SendArgs& args);
    void OnPreFactory();
    void OnNextFactory();
    bool m_subscribed = false;
    int m_preparing = 0; ///< the factory whose models are read ahead while the curtain closes
};

} // namespace SampleView
