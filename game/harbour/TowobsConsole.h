// The observation towers' console: the `towers` state section and the tower operations.
#pragma once

void RegisterTowobsConsole();
