// Console of the golden ship: its state and a launch.
#pragma once

/// Registers `do goldship.launch [REWARD]` and the `goldship` section of `state`.
void RegisterGoldShipConsole();
