// The crossings where a visiting ship's route meets the floors' product lines.
#pragma once

#include <initializer_list>

class FloorInfo;

/// A ship waits at a crossing while a product boat is passing through it: while any boat on one of the
/// floors has travelled between `from` and `to` (inclusive) along its line. A floor the factory does not have
/// is given as null and blocks nothing.
bool ShipCrossingBusy(std::initializer_list<const FloorInfo*> floors, float from, float to);
