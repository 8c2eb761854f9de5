// The economy's developer-console operations and its section of the `state` answer.
#pragma once

/// Registers `do floor.unlock|floor.upgrade|floor.skip|floor.confirm|floor.prestige|collect|factory.go|
/// boost.open|autocollect.open`, the `bot` command and the "economy" state section (safe to call again).
void RegisterEconomyConsole();
