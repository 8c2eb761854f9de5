/*
 * Projects a world point through the seeing camera onto the screen and from there into a
 * rectangle, with (0, 0) standing in when that fails.
 */
#include "game/scene/coordinateTool.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

glm::vec2 coordinateTool::World2GUI(const engine::Vec3& worldPos, engine::ui::RectTransform* RT,
                                    const engine::Camera* SeeCamera, const engine::Camera*) {
    if (RT == nullptr || SeeCamera == nullptr) return glm::vec2(0.0f);
    const glm::vec3 screen = SeeCamera->WorldToScreenPoint(worldPos);
    return RT->ScreenToLocal({screen.x, screen.y}).value_or(glm::vec2(0.0f));
}
