// Console commands of the interface and the ad side: taps by path, open windows, ad outcomes, events.
#pragma once

/// Registers `tap`, `windows`, `ad`, `events` and the `windows`, `settings` and `ads` sections of `state`.
void RegisterWindowConsole();
