// The developer console's level-group commands: 'do lv.up WORLD TYPE' and the 'lv' state section.
#pragma once

/// Registers the commands; the level groups call it from their Init.
void RegisterLVConsole();
