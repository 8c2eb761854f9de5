/*
 * Gives a scene object a single guard component, whose destruction passes that object to
 * KillOwner, so its tweens end without a last step or completion callbacks.
 */
#include "engine/tween/TweenGuard.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"

namespace engine {

void TweenGuard::Ensure(GameObject& object) {
    if (object.GetComponent<TweenGuard>() != nullptr) return;
    ComponentRegistry& registry = ComponentRegistry::Instance();
    if (!registry.IsRegistered("TweenGuard")) registry.Register<TweenGuard>("TweenGuard");
    object.AddComponent<TweenGuard>();
}

void TweenGuard::OnDestroy() {
    TweenManager::Get().KillOwner(&gameObject());
}

} // namespace engine
