// The component on a fish machine's model whose catching animation produces the fish.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class GameObject;
} // namespace engine

/// Sits on "Fishing", the machine model of a fishing spot. Its animator's clip calls two events each cycle:
/// "SetAllFishActive" shows three of the machine's five fish models, picked at random, and "GetFish" catches
/// one of them (hidden again) and announces the catch with `GetFish` (machine index, factory ID). So fish
/// are caught only while the fishing ground is on screen and the machine is shown.
///
/// Template form: {"type": "FishMachineSend", "index": 0}; the fish models are the children of the object
/// "Fishes" somewhere below it (in the machine's net).
class FishMachineSend : public engine::Component {
  public:
    static constexpr int ShownPerCycle = 3;

    FishMachineSend() = default;
    FishMachineSend(const FishMachineSend& other) : engine::Component(other), index(other.index) {}
    bool Load(const nlohmann::json& data) override;

    /// The animation events.
    void SetAllFishActive();
    void GetFish();

    int index = 0;                  ///< the machine's index 0..3, authored on the model
    int FactoryID = 0;              ///< set by the machine's view
    std::vector<int> ActiveIndex;   ///< fish models still to be caught this cycle; the back is next
    engine::Animator* animator = nullptr;
    std::vector<engine::GameObject*> Fishes;

  protected:
    void OnEnable() override;

  private:
    void FindParts();
    void ShowFish(int model, bool shown);
    int m_listener = 0;
    std::vector<int> m_order; ///< kept between cycles: the shuffled models
};
