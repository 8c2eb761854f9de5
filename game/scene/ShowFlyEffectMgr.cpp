/*
 * Sends icons from a world point to an interface object. The point passes through the screen into
 * the local space of a container two levels above the target, where pooled icons are placed and
 * given their flight. The conversions have fallbacks, the screen centre and the local origin, so a
 * failed one still yields a start point.
 */
#include "game/scene/ShowFlyEffectMgr.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/ObjectPool.h"
#include "game/scene/UIFLyProxy.h"
#include "game/scene/Util.h"

glm::vec2 ShowFlyEffectMgr::world2Scene(const engine::Vec3& pos) const {
    if (m_worldToScreen) {
        if (auto p = m_worldToScreen(pos)) return *p;
    }
    return glm::vec2(engine::Input::Get().ScreenSize()) * 0.5f;
}

glm::vec2 ShowFlyEffectMgr::world2Scene(const engine::Camera& camera, const engine::Vec3& pos) {
    const glm::vec3 p = camera.WorldToScreenPoint(pos);
    return {p.x, p.y};
}

engine::Vec3 ShowFlyEffectMgr::Scene2UI(engine::ui::RectTransform* at, glm::vec2 scenepos) {
    if (at == nullptr) return engine::Vec3(0.0f);
    const auto local = at->ScreenToLocal(engine::ScreenPoint(scenepos.x, scenepos.y));
    return local ? engine::Vec3(local->x, local->y, 0.0f) : engine::Vec3(0.0f);
}

void ShowFlyEffectMgr::ShowFlyEffect_world2UI(const engine::Vec3& WorldPos, const std::string& IiconName,
                                              engine::GameObject* UIObj, int count, std::function<void()> action,
                                              float size, float Endsize, float StayTime) {
    if (UIObj == nullptr || count <= 0) return;
    // The target needs a parent and a grandparent, which holds the icons; without them nothing
    // flies and the action does not run.
    engine::GameObject* container = UIObj->Parent() ? UIObj->Parent()->Parent() : nullptr;
    if (container == nullptr) return;
    auto* rect = container->GetComponent<engine::ui::RectTransform>();
    const engine::Vec3 local = Scene2UI(rect, world2Scene(WorldPos));
    for (int i = 0; i < count; ++i) {
        engine::GameObject* go = ObjectPool::Instance().Get("Particle", "FxFly", false);
        // Icons already launched keep flying; if the very first is not to be had, the action is
        // dropped with it.
        if (go == nullptr) return;
        auto* fly = Util::AddMissingComponent<UIFLyProxy>(go);
        go->SetParent(container, false);
        // The point is in the container's space, so the parent must be set first; Spawn then reads
        // the resulting world position.
        go->transform().SetLocalPosition(local);
        fly->SetData(IiconName);
        // Of three icons only the one with i = 0 carries the action, so it is not repeated per
        // icon.
        fly->Spawn(go->transform().Position(), UIObj->transform().Position(), 0.75f, i == 0 ? action : nullptr, size,
                   Endsize, StayTime);
    }
}
