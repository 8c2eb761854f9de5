// The game frame's sections of the developer console's `state` answer.
#pragma once

/// Registers the "game", "battle" and "time" sections (safe to call again).
void RegisterFrameConsole();
