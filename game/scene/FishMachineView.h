// One fish machine spot of the fishing ground on screen.
#pragma once

namespace engine {
class GameObject;
}
class FishMachineSend;
class FishModule;

/// Shows a machine spot ("Unlock/Machines/Fishing_spot_{1..4}") while its machine works: a working spot's
/// machine model runs its catching animation, and its FishMachineSend announces the fish for this factory.
class FishMachineView {
  public:
    void SetData(engine::GameObject* spot, int machineIndex, FishModule* module);
    /// Shown exactly while the machine's index is below the machine-count level.
    void RefreshActive();
    void Clear();

    engine::GameObject* Root = nullptr;
    FishMachineSend* fishMachineSend = nullptr;
    engine::GameObject* line = nullptr;    ///< "line3": the fishing line
    engine::GameObject* Machine = nullptr; ///< "Fishing"
    FishModule* fishModule = nullptr;
    int index = 0;
};
