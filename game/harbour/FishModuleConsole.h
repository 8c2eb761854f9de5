// The developer console's view of the fishing grounds: a "fishing" state section and "do fish.collect".
#pragma once

/// Registers the state section "fishing" (every fishing ground's machines, store, dock, fish and ships) and
/// the operation fish.collect.
void RegisterFishModuleConsole();
