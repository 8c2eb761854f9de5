// Connects the window framework to the rest of the game at start.
#pragma once

/// The game-state switch opens and closes windows through the window manager, the ad side's tips show on
/// its toast, and the interface's console commands are registered.
void ConnectGameWindows();
