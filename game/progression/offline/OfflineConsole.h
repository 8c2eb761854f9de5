// The developer console's commands for the time away and the welcome-back window.
#pragma once

/// Registers `do offline.collect [double|triple]` and the "offline" section of `state` (safe to call again).
void RegisterOfflineConsole();
