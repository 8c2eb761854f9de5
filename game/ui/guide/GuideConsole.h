// The tutorial's console: its state section and the QA skip.
#pragma once

/// Registers the "guide" state section and `do guide.skip [CHAIN]`.
void RegisterGuideConsole();
