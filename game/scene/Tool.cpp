/*
 * Answers what lies under a screen point, first in the interface and then in the world. The button
 * queries build on the interface raycast, and ClickObj goes on to a ray through the main camera
 * when the interface is not hit or is to be ignored.
 */
#include "game/scene/Tool.h"

#include <limits>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Ray.h"
#include "engine/ui/Button.h"
#include "engine/ui/UISystem.h"

bool Tool::ScenePosOnUI(engine::Vec2 ScenePos, engine::GameObject*& hit) {
    hit = nullptr;
    auto result = engine::ui::UISystem::Get().Raycast(ScenePos);
    if (!result) return false;
    hit = result->object;
    return true;
}

bool Tool::ScenePosOnUI(engine::Vec2 ScenePos) {
    engine::GameObject* ignored = nullptr;
    return ScenePosOnUI(ScenePos, ignored);
}

bool Tool::isCanClickButton(const engine::ui::Button* button, bool NeedButtonInterable) {
    return button != nullptr && (!NeedButtonInterable || button->IsInteractable());
}

bool Tool::HasButtonComponent(const engine::GameObject* obj, bool NeedButtonInterable) {
    // The hit may be a picture or label inside a button, so the parents are searched too. A button
    // that fails the test does not end the search; one higher up can still count.
    for (const engine::GameObject* o = obj; o != nullptr; o = o->Parent())
        if (isCanClickButton(o->GetComponent<engine::ui::Button>(), NeedButtonInterable)) return true;
    return false;
}

ClickMesWithUI Tool::isHasButton(engine::Vec2 ScenePos, bool NeedButtonInterable) {
    engine::GameObject* hit = nullptr;
    if (!ScenePosOnUI(ScenePos, hit)) return {};
    return {true, HasButtonComponent(hit, NeedButtonInterable)};
}

engine::GameObject* Tool::ClickObj(engine::Vec2 ScenePos, bool ThroughUI, bool IgnoreUnAciveObj) {
    if (!ThroughUI) {
        engine::GameObject* ui = nullptr;
        // Whatever interface object is hit ends the search, button or not, so it covers the world
        // behind it.
        if (ScenePosOnUI(ScenePos, ui)) return ui;
    }
    engine::Camera* cam = engine::Camera::Main();
    if (cam == nullptr) return nullptr;
    // The ray has no length limit and sees the layers the camera draws, less the scenery layer.
    const auto hits = engine::RaycastAll(cam->ScreenPointToRay(ScenePos), std::numeric_limits<float>::infinity(),
                                         cam->cullingMask & ~(1u << kSceneryLayer));
    if (hits.empty()) return nullptr;
    if (!IgnoreUnAciveObj) return hits.front().object;
    for (const auto& h : hits)
        if (h.object != nullptr && h.object->ActiveInHierarchy()) return h.object;
    return nullptr;
}
