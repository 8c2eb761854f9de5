/*
 * Binds one machine spot of the scene to its fishing module and shows or hides it by the module's
 * machine count.
 */
#include "game/scene/FishMachineView.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/harbour/FishMachineSend.h"
#include "game/harbour/FishModule.h"

void FishMachineView::SetData(engine::GameObject* spot, int machineIndex, FishModule* module) {
    Root = spot;
    index = machineIndex;
    fishModule = module;
    Machine = spot ? spot->Find("Fishing") : nullptr;
    line = spot ? spot->Find("line3") : nullptr;
    fishMachineSend = Machine ? Machine->GetComponent<FishMachineSend>() : nullptr;
    // A null spot is accepted quietly and leaves the parts null; only a spot without its sender is
    // logged.
    if (spot != nullptr && fishMachineSend == nullptr)
        engine::LogError("FishMachineView: no FishMachineSend on " + spot->Name() + "/Fishing");
    if (fishMachineSend != nullptr && module != nullptr) fishMachineSend->FactoryID = module->FactoryID();
    RefreshActive();
}

void FishMachineView::RefreshActive() {
    if (Root == nullptr || fishModule == nullptr) return;
    // Indices start at 0, so a count of 2 shows spots 0 and 1.
    Root->SetActive(index < fishModule->MachineNum());
}

void FishMachineView::Clear() {
    Root = Machine = line = nullptr;
    fishMachineSend = nullptr;
    fishModule = nullptr;
}
