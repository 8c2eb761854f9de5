// One offer of the tip column: a gift or a hint that a tip group may publish.
#pragma once

#include <string>
#include <string_view>

#include "game/progression/tips/TipTypes.h"

/// A tip is one offer a group can put in the HUD's tip column: a random gift of coins, a golden-ship
/// treasure, or a hint that points the player to a feature. `canUse` says whether the group may publish it
/// now. The tip button shows it, its window opens from it, and closing that window hands it back (`Recycle`).
class TipInfo {
  public:
    virtual ~TipInfo() = default;

    TipType tipType = TipType::Guide;
    bool canUse = true; ///< the offer may be published

    void Init(TipType type) { tipType = type; }
    /// "{key}_{id}": the save keys of a tip.
    static std::string GetSaveKey(std::string_view key, int id);

    /// Published: the group counts it on screen.
    virtual void Use() { canUse = false; }
    /// Handed back by its window.
    virtual void Recycle() { canUse = true; }
    virtual void m_Update(float /*dt*/) {}
    virtual void Reset() { canUse = true; }
    /// The sprite of the "UI" atlas for the HUD button (`isBtnIcon`) or the window.
    virtual std::string GetIconStr(bool /*isBtnIcon*/, int /*factoryID*/) const { return "tip!03"; }
    virtual bool IsCanReset() const { return false; }
    virtual bool IsShowTip() const { return canUse; }
    /// The player tapped the tip's button.
    virtual void Click() {}
};
