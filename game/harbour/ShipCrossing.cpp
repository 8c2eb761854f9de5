/*
 * Scans the boats of the given floors and stops at the first one inside the stretch; floors
 * without boats block nothing.
 */
#include "game/harbour/ShipCrossing.h"

#include "game/economy/FloorInfo.h"
#include "game/economy/ProductInfo.h"

bool ShipCrossingBusy(std::initializer_list<const FloorInfo*> floors, float from, float to) {
    for (const FloorInfo* floor : floors) {
        if (floor == nullptr) continue;
        for (const auto& product : floor->productInfoList)
            if (product && product->Progress >= from && product->Progress <= to) return true;
    }
    return false;
}
