// The fishing grounds of every factory that has one, and the messages that drive them.
#pragma once

#include <map>
#include <memory>

#include "game/frame/BroadcastCallBack.h"
#include "game/frame/Singleton.h"

class FishModule;

/// Keeps one FishModule per fishing factory (those whose ID leaves 2 by 3: factories 2, 5 and 8), steps them
/// all every frame whether or not they are on screen, and routes to them the caught fish of the machine
/// models (`GetFish`), the level-ups of their level groups (`LVInfoUp`) and the collect button
/// (`CollectFishReward`).
class FishModuleMgr : public Singleton<FishModuleMgr> {
  public:
    static constexpr int MaxMachineNum = 4;

    /// Builds the modules from the factories and the level groups (both must exist) and listens.
    void Init();
    void Update();
    FishModule* GetFishMachineModuleByFactoryID(int index) const;
    FishModule* CurFishMachineModule() const;
    static bool HasFishSystem(int factoryID);
    void CreatRish(int FactoryID, int index);
    void Reset();
    void initMsg();
    void ClearMsg();
    /// Forgets every module (a test's or a restart's fresh start); Init builds them again from the store.
    void Clear();

    std::map<int, std::unique_ptr<FishModule>> FishMachineModules;

  private:
    friend class Singleton<FishModuleMgr>;
    FishModuleMgr();
    ~FishModuleMgr();
    void OnGetFish(const SendArgs& args);
    void OnLVInfoUp(const SendArgs& args);
    void OnCollectFishReward(const SendArgs& args);
    void OnSaveGame();
    bool m_consoleRegistered = false;
};
