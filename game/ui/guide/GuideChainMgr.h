// The tutorial's driver: the five chains, which of them run, and what the running ones ask of the game.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/frame/Singleton.h"
#include "game/ui/guide/GuideChain.h"

/// Creates the five tutorial chains at start-up and steps the linked ones every frame of play. Several
/// chains may be linked at once; only the first of them (in creation order) that wants its hand shows it,
/// the hands of the others stay hidden until it is done. While a node guides, offers, tips, gifts, the
/// rating prompt and interstitials hold back (IsGuiding); while a node steers the camera, nothing else
/// moves it (SteersCamera).
class GuideChainMgr : public Singleton<GuideChainMgr> {
  public:
    /// Creates the chains in order and initialises each (the last step of start-up).
    void init();
    void Update();
    /// Appends `chain` to the running list and starts it; a chain already there is left alone.
    void AddGuideChain(GuideChain* chain);
    void OrderInit() {}

    /// The saved finished flag of chain type T (false when absent); it reads the store, not the chain.
    template <class T> static bool isGuideOver() { return IsGuideOver(T::ClassName); }
    static bool IsGuideOver(std::string_view key);

    /// True while a running node shows its hand: nothing else may interrupt the player then.
    bool IsGuiding() const;
    /// True in the frame a node steers the camera and the one after.
    bool SteersCamera() const;
    void NoteCameraSteered();

    GuideChain* FindChain(std::string_view name) const;
    /// Ends a running or waiting chain at once and saves it as finished (QA); false for an unknown name.
    bool Skip(std::string_view name);
    /// Every chain not finished yet.
    void SkipAll();

    std::vector<GuideChain*> ActiverGuideChains;
    std::vector<std::unique_ptr<GuideChain>> AllGuideChain;

  private:
    friend class Singleton<GuideChainMgr>;
    GuideChainMgr() = default;
    /// The hand of the first chain that wants one shows; the others are hidden.
    void HoldBackLaterHands();

    long long m_steeredFrame = -10;
};
