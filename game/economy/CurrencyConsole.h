// The developer console's commands for the balances and the number display.
#pragma once

/// Registers `gold X`, `diamond X`, `fmt X` and the "currency" section of `state` (safe to call again).
void RegisterCurrencyConsole();
