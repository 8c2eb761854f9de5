// The states a floor goes through from bought to built.
#pragma once

#include <cstdint>

/// Lock: not bought. WaitCutDown: bought, building timer running. CompleteCutDown: timer over, waiting for
/// the player to confirm. Unlock: built and producing.
enum class FloorState : std::int32_t { Lock = 0, Unlock = 1, WaitCutDown = 2, CompleteCutDown = 3 };

const char* FloorStateName(FloorState state);
