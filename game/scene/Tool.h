// Pointer helpers: whether the pointer is over the interface or a button, and which scene object it is on.
#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "game/scene/ClickMesWithUI.h"

namespace engine::ui {
class Button;
}

/// The pointer questions the camera, the input states and the views ask. Screen points are pixels from
/// the top-left of the screen.
class Tool {
public:
    Tool() = delete;

    /// The layer of the harbour's scenery (land, canal walls, water, trees): drawn, never tapped, so that a
    /// tap reaches the boats, gates and buildings standing in it.
    static constexpr int kSceneryLayer = 8;

    /// True when an interface graphic is under the point; `hit` becomes the top-most one's object.
    static bool ScenePosOnUI(engine::Vec2 ScenePos, engine::GameObject*& hit);
    static bool ScenePosOnUI(engine::Vec2 ScenePos);
    /// Over the interface, and whether the top-most graphic is (inside) a clickable button.
    static ClickMesWithUI isHasButton(engine::Vec2 ScenePos, bool NeedButtonInterable);
    /// The object or one of its ancestors carries a button that can be clicked.
    static bool HasButtonComponent(const engine::GameObject* obj, bool NeedButtonInterable);
    static bool isCanClickButton(const engine::ui::Button* button, bool NeedButtonInterable);
    /// The scene object under the screen point: unless ThroughUI, the interface object when the point is
    /// over the interface; otherwise the first hit of a ray from the main camera (with IgnoreUnAciveObj, the
    /// first whose object is active in the hierarchy). Scenery is not hit. Null when nothing is hit.
    static engine::GameObject* ClickObj(engine::Vec2 ScenePos, bool ThroughUI, bool IgnoreUnAciveObj);
};
