/*
 * Turns pointer input into two messages: a press records its position and the result of
 * Tool::isHasButton, and the release sends both along with its own position.
 */
#include "game/scene/PlayerInputState.h"

#include "engine/input/Input.h"
#include "game/frame/Send.h"
#include "game/scene/Tool.h"

void GameInputState::Update() {
    const engine::Input& input = engine::Input::Get();
    if (input.PointerDown()) {
        const engine::Vec2 p = input.PointerDownPosition();
        DownPos = {p.x, p.y, 0.0f};
        ClickDownMesWithUI = Tool::isHasButton(p, true);
        Send::SendMsg(SendType::PlayerClickDown, {std::any(DownPos)});
    }
    // Not an else branch: a press and release within one frame send both messages, down first.
    if (input.PointerUp()) {
        const engine::Vec2 p = input.PointerPosition();
        Send::SendMsg(SendType::PlayerClickUp,
                      {std::any(DownPos), std::any(engine::Vec3(p.x, p.y, 0.0f)), std::any(ClickDownMesWithUI)});
    }
}
