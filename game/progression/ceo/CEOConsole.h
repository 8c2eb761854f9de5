// The developer console's CEO managers: hiring, levelling and the "ceo" state section.
#pragma once

/// Registers "do ceo.hire", "do ceo.up INDEX [ad]" and the "ceo" state section.
void RegisterCEOConsole();
