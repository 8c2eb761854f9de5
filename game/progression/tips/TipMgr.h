// The tips of the HUD's tip column: the gift group and the guide group.
#pragma once

#include "game/frame/Singleton.h"
#include "game/progression/tips/TipGift.h"
#include "game/progression/tips/TipGuide.h"

/// Owns the two groups of tips that pop up at the left of the HUD while the player is in the harbour:
/// gifts (coins, the golden ship's treasure) and hints. Steps both every frame of play; a world reset
/// empties the column's counts and restarts the gift countdowns.
class TipMgr : public Singleton<TipMgr> {
  public:
    TipGift tipGift;
    TipGuide tipGuide;

    /// Builds both groups from the tables and the store.
    void Init();
    /// Once per frame of play.
    void Update();
    void Update(float dt);
    void Reset();

  private:
    friend class Singleton<TipMgr>;
    TipMgr() = default;
};
