// The ray-caster of the window layers: only the top-most graphic under the pointer is hit.
#pragma once

#include "engine/ui/GraphicRaycaster.h"

/// Sits on each layer canvas. Of all graphics under the pointer only the one drawn on top is reported, so
/// two overlapping buttons never both take a press; nothing is sorted and no physics is asked.
class OrbGraphicRaycaster : public engine::ui::GraphicRaycaster {
public:
    OrbGraphicRaycaster() = default;
    OrbGraphicRaycaster(const OrbGraphicRaycaster&) = default;
};
