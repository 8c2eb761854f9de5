// Pointer helpers of the interface: the questions of Tool, and whether the pointer is over one element.
#pragma once

#include "engine/scene/Math.h"
#include "game/scene/Tool.h"

namespace engine::ui {
class RectTransform;
}

/// The interface side of the pointer helpers. It answers the same questions as Tool (over the interface,
/// over a button that can be clicked) and one of its own: whether the pointer is over a given element, which
/// the guided tutorial asks of the control its hand points at. Screen points are pixels from the top-left.
class UIInteractionTool : public Tool {
  public:
    UIInteractionTool() = delete;

    /// True when the screen point falls inside the element's rectangle as it is drawn now (moved, scaled
    /// and turned with its parents). Every canvas maps itself to the screen (screen canvases by the screen's
    /// size, world canvases through the game camera), so no camera is asked for. Whether the element is
    /// shown or covered does not matter; a null element, or one on no canvas, is never under the pointer.
    static bool IsMouseOverRectTransform(engine::ui::RectTransform* rectangle, engine::Vec2 ScenePos);
};
