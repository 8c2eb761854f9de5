/*
 * Turns a fish's zero-based line index into its model name: 0 gives Fish_1_Normal.
 */
#include "game/scene/FishView.h"

#include <string>

#include "game/harbour/FishInfo.h"

void FishView::SetData(std::shared_ptr<FishInfo> info) {
    // Read before the move below empties info.
    const int line = info ? info->LineIndex : 0;
    Take(std::move(info), "Fish", "Fish_" + std::to_string(line + 1) + "_Normal", FishScale);
}
