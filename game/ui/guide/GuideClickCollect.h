// The collect button: the first coins that reach the bank bring the hand to it.
#pragma once

#include "game/ui/guide/GuideChain.h"

/// Starts on the first change of a factory's bank and ends when the player presses collect.
class GuideClickCollect final : public GuideChain {
  public:
    static constexpr const char* ClassName = "GuideClickCollect";
    GuideClickCollect();
    void DOListen() override;

  private:
    bool m_linkAsked = false;
};

/// The hand on the bottom bar's collect button; ends on the collect.
class GuideClickCollectNode final : public GuideNode {
  public:
    void Start() override;
    void Update() override;
    void Over() override;
    const char* Name() const override { return "GuideClickCollectNode"; }
};
