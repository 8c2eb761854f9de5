// The level groups of every world: the harbour facilities the player levels besides the floors.
#pragma once

#include <memory>
#include <vector>

#include "game/frame/BroadcastCallBack.h"
#include "game/frame/Singleton.h"
#include "game/progression/levelgroups/LVInfoWorld.h"

/// Holds the tower, tow-boat and fish-processing levels of the eight worlds and raises them. Every level-up
/// sends `LVInfoUp` with [LVInfoGroup*, LVInfo*] (the group and the property that rose); the harbour
/// modules, the tutorial and the analytics upload listen. The harbour views ask for a level-up by sending
/// `CallInfoLvUp` with [world number (int), LVProfitType], which buys it only when the player can.
class LVMgr : public Singleton<LVMgr> {
  public:
    static constexpr int kWorldCount = 8;

    /// Builds the eight worlds (each property reads its saved level) and listens to `CallInfoLvUp`.
    void Init();
    /// Stops listening (tests start again from Init).
    void Clear();
    bool HasInit() const { return m_hasInit; }

    /// The facilities of world number 1 to 8; null with the error "不对劲" for any other number.
    LVInfoWorld* GetLVInfoWorld(int worldNumber) const;
    /// The property of a type in world number 1 to 8, or null.
    LVInfo* GetLVInfo(int worldNumber, LVProfitType type) const;
    /// A new run: every property of every world back to its starting level (written).
    void ResetAll();

  private:
    friend class Singleton<LVMgr>;
    LVMgr() = default;

    void OnCallInfoLvUp(const SendArgs& args);

    std::vector<std::unique_ptr<LVInfoWorld>> m_worlds;
    bool m_hasInit = false;
};
