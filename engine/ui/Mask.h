// A clip rectangle: everything below the element is drawn and hit only inside its rectangle.
#pragma once

#include "engine/scene/Component.h"

namespace engine::ui {

/// A mask clips its object's children to the object's rectangle on screen: a scroll list's viewport, a
/// progress bar's trough. Clipping is by the screen box of the rectangle (masks are not rotated in this
/// game). The pointer does not hit a clipped part: a button scrolled out of the viewport cannot be tapped.
///
/// Template keys: none besides "type"; "enabled" false switches clipping off.
class Mask : public Component {
  public:
    Mask() = default;
    Mask(const Mask&) = default;
    bool Load(const nlohmann::json& data) override;
};

} // namespace engine::ui
