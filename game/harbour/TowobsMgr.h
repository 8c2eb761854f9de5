// The observation towers of every factory that has one.
#pragma once

#include <map>
#include <memory>

#include "game/frame/BroadcastCallBack.h"
#include "game/frame/Singleton.h"
#include "game/harbour/RoleModule.h"

/// Factories without a fishing ground (1, 3, 4, 6 and 7) each have an observation tower. The manager builds
/// them at start-up, steps every one of them every frame, pays a tower's store out when it is collected and
/// passes the tower group's level-ups on to the tower and its views.
class TowobsMgr : public Singleton<TowobsMgr> {
  public:
    void Init();
    void Update();
    /// World reset.
    void Reset();

    /// Factories 1 to 8 that do not leave remainder 2 by 3.
    static bool HasTowbosSystem(int factoryID);
    RoleModule* GetRoleModuleByFactoryID(int index) const;
    RoleModule* CurRoleModule() const;

    std::map<int, std::unique_ptr<RoleModule>> Rolemodules;

    void initMsg();
    void ClearMsg();

  private:
    friend class Singleton<TowobsMgr>;
    TowobsMgr() = default;

    void OnCollectObsTowReward(const SendArgs& args);
    void OnLVInfoUp(const SendArgs& args);
    bool m_subscribed = false;
};
