/*
 * Tests a screen point against one interface element, with a null element never hit.
 */
#include "game/scene/UIInteractionTool.h"

#include "engine/ui/RectTransform.h"

bool UIInteractionTool::IsMouseOverRectTransform(engine::ui::RectTransform* rectangle,
                                                 engine::Vec2 ScenePos) {
    return rectangle != nullptr && rectangle->ContainsScreenPoint(ScenePos);
}
