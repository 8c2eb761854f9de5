// Console of the tips: their state and a way to publish one now.
#pragma once

/// Registers `do tip.show KIND [INDEX]` and the `tips` section of `state`.
void RegisterTipConsole();
