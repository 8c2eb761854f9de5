// The developer console's commands for the world reset.
#pragma once

/// Registers `do world.reset` and the "world" section of `state` (safe to call again).
void RegisterResetWorldConsole();
