// The tow-boat piers of all eight factories.
#pragma once

#include <map>
#include <memory>

#include "game/frame/BroadcastCallBack.h"
#include "game/frame/Singleton.h"
#include "game/harbour/BoatModule.h"

/// Every factory has a pier (one `BoatModule`), and every pier runs every frame whether its factory is on
/// screen or not. Hears `LVInfoUp` for the tow-boat levels: a new boat is bought (`AddBoat`), a faster or
/// better-paid pier is announced (`ShowBoatSpeedUp`, `ShowBoatPriceUp`) for the views.
class BoatModulesMgr : public Singleton<BoatModulesMgr> {
  public:
    /// Builds the eight piers from the factories and the levels (both must exist) and listens.
    void Init();
    void Update();
    /// The pier of a factory; null with the error "kEy 错误：{id}" when there is none.
    BoatModule* GetBoatModulesByFactoryID(int index) const;
    bool HasTowbosSystem(int) const { return true; }
    /// A new run: no boat is bought anywhere.
    void Reset();
    void initMsg();
    void ClearMsg();

    std::map<int, std::unique_ptr<BoatModule>> Rolemodules;

  private:
    friend class Singleton<BoatModulesMgr>;
    BoatModulesMgr() = default;

    void OnLVInfoUp(const SendArgs& args);
};
