// The developer console's commands for boosts and time warps.
#pragma once

/// Registers `do boost.add|boost.use|boost.buy|timewarp` and the "boost" section of `state` (safe to call
/// again).
void RegisterBoostConsole();
