// The console's view of the harbour on screen.
#pragma once

/// Registers `view` (current factory view, visible floors, product views, camera) and the `scene` state
/// section with the developer console.
void RegisterSceneConsole();
