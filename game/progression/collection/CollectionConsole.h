// The developer console's commands for the ship collection.
#pragma once

/// Registers `do collection.unlock INDEX diamond|ad|free` and the "collection" section of `state` (safe to
/// call again).
void RegisterCollectionConsole();
