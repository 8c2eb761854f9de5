// The tow-boat pier of the factory on screen: its berths and boats, effects, hint and boat models.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/scene/LittleBoadView.h"

class BoatModule;
class LittleBoatInfo;
namespace engine {
class Animator;
class ParticleSystem;
} // namespace engine

namespace SampleView {

/// Reused for every factory: set up on the pier object of the factory on screen, cleared when the player
/// leaves. The pier's effects play when a boat is bought ("UnlockFX"), the boats get faster ("SpeedFx") or
/// better paid ("LevelUp"); the hint marker "Hint" bobs while any pier level can be bought. The boats' look
/// improves with speed + income levels through the thresholds of `Step`; a look seen for the first time is
/// presented in the new-model window.
class BoatViewModule {
  public:
    static constexpr std::array<int, 5> Step{0, 4, 10, 20, 30};

    void SetDataAndViews(engine::GameObject* pier, BoatModule* module);
    void ClearViews();
    void Update();
    void AllRefresh();
    void AllRefreshAtMoneyChange();
    void CheckNeedChangeBoatModle(bool isInit);
    int NearSHowModleIndex() const;
    void OnSpeedUp();
    void OnShowBoatPriceUp();
    void OnUnlockBoat();
    void SetUIActive(bool isActive);
    /// The earn label over the boat that earned, when it is one of this pier's.
    void ShowEarn(double gain, const LittleBoatInfo* boat);
    /// A tap on a berth's buy spot (the first berth it hits) buys that boat.
    void DealClick(const engine::GameObject* clicked);

    BoatModule* boatModules = nullptr;
    engine::ParticleSystem* UnlockBoat = nullptr;
    engine::ParticleSystem* SpeedUp = nullptr;
    engine::ParticleSystem* PriceLvUp = nullptr;
    engine::GameObject* obj = nullptr;
    engine::GameObject* CanLvUpTipObj = nullptr;
    engine::Animator* CanLvUpTipAnim = nullptr;
    engine::GameObject* PierFocusCenter = nullptr;
    std::vector<std::unique_ptr<LittleBoadView>> AllView;
    int CurSteop = 0;
};

} // namespace SampleView
