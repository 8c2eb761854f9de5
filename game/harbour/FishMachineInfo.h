// One fish machine of a fishing ground: which one it is and whether it is working yet.
#pragma once

/// A fishing ground has four machine spots; the machine-count level says how many of them work. A working
/// machine's model runs its catching animation while the fishing ground is on screen.
class FishMachineInfo {
  public:
    FishMachineInfo(int worldIndex, int machineIndex, bool unlocked)
        : WorldINdex(worldIndex), index(machineIndex), isUnlock(unlocked) {}

    void RefreshUnlock(bool unlocked) { isUnlock = unlocked; }

    int WorldINdex = 0;    ///< the owning factory's ID
    int index = 0;         ///< 0..3
    bool isUnlock = false; ///< index < the machine-count level
};
