// The developer console's command and state section for the reward wheel.
#pragma once

/// Registers `do spin [ad]` and the "spin" section of `state` (safe to call again).
void RegisterSpinConsole();
