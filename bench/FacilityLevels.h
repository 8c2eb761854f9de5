// The facility levels a fully built harbour raises in every world (tow-boat pier, observation tower,
// fishing ground), as the level window names them: the benchmarks that build everything buy each of them.
#pragma once

inline constexpr const char* kFacilityLevelTypes[] = {"TowBoad_Num",        "TowBoad_Speed",    "TowBoad_Income",
                                                      "ObservationDeckAdd", "ObservationPrice", "FishMachineNum",
                                                      "FishPrice"};
