// The developer console's commands for research upgrades.
#pragma once

/// Registers `do upgrade.buy INDEX [ad]` and the "upgrades" section of `state` (safe to call again).
void RegisterUpgradeConsole();
