// Console of the flying reward: its state and a way to send one across the HUD now.
#pragma once

/// Registers `do fly.show TYPE` and the `fly` section of `state`.
void RegisterFlyRewardConsole();
