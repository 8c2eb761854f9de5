// Puts the game back to how a fresh process finds it; every game and app test program does this after each test.
#pragma once

namespace harbour_test {

/// Stops routines and tweens, empties the scene, forgets every manager, table, console command, provider
/// and stored key, and puts the clocks back.
void ResetGame();

} // namespace harbour_test
