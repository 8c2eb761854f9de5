// The developer console's commands for the mission slots.
#pragma once

/// Registers `do mission.claim SLOT` and the "missions" section of `state` (safe to call again).
void RegisterMissionConsole();
