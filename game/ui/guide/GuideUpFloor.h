// Levelling a canal up: the badge of the first canal, then its level-up button.
#pragma once

#include "game/ui/guide/GuideChain.h"

class FloorInfo;
namespace SampleView {
class FloorUI;
}

/// Linked at start-up in the first factory. Its hand only shows once the first launch's chain is done and
/// the first canal can be levelled up.
class GuideUpFloor final : public GuideChain {
  public:
    static constexpr const char* ClassName = "GuideUpFloor";
    GuideUpFloor();
    void DOListen() override;
};

/// The hand on canal 1's level badge; ends when its panel has opened.
class GuideUpFloorNode final : public GuideNode {
  public:
    void Start() override;
    void Update() override;
    void Over() override;
    const char* Name() const override { return "GuideUpFloorNode"; }

    SampleView::FloorUI* MainUI = nullptr;
    ::FloorInfo* floorInfo = nullptr;
};

/// The hand on the panel's level-up button; ends on a level-up or when the panel closes.
class GuideUpFloorNode2 final : public GuideNode {
  public:
    void Start() override;
    void Update() override;
    void Over() override;
    const char* Name() const override { return "GuideUpFloorNode2"; }

    SampleView::FloorUI* MainUI = nullptr;
};
