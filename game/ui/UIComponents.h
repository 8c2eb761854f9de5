// Registers the game's interface component kinds, so that window resources can carry them.
#pragma once

/// The window classes, WindowInfo, LangProxy, SafeAdapt and the layer ray-caster, with the engine's own
/// interface kinds. Safe to call again; the window manager calls it before loading any resource.
void RegisterGameUIComponents();
