/*
 * Builds small world-space canvases for interface that floats over the scene. Create makes a
 * holder below a shared root, Hang puts content into it and PlaceAt moves its canvas, so the
 * caller keeps the returned holder and passes it to the other two.
 */
#include "game/ui/OverlayCanvas.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

using engine::GameObject;

namespace {

// Looked up on each call instead of being cached, so a root that has been destroyed is replaced by
// a new one.
GameObject* Root() {
    GameObject* root = engine::Scene::Instance().Find("WorldUI");
    if (root == nullptr || root->IsDestroyed()) root = GameObject::Create("WorldUI");
    return root;
}

} // namespace

GameObject* OverlayCanvas::Create(const std::string& name) {
    GameObject* holder = GameObject::Create(name, Root());
    auto* rect = holder->AddComponent<engine::ui::RectTransform>();
    // With no extent of its own the holder acts as a point, and content hung at local zero sits on
    // it.
    rect->SetSizeDelta({0.0f, 0.0f});
    auto* canvas = holder->AddComponent<engine::ui::Canvas>();
    canvas->SetRenderMode(engine::ui::Canvas::RenderMode::WorldSpace);
    canvas->SetSortOrder(kSortOrder);
    holder->AddComponent<engine::ui::GraphicRaycaster>();
    return holder;
}

void OverlayCanvas::Hang(GameObject* content, GameObject* holder) {
    if (content == nullptr || holder == nullptr) return;
    content->SetParent(holder, false);
    content->transform().SetLocalPosition(engine::Vec3(0.0f));
}

void OverlayCanvas::PlaceAt(GameObject* holder, const engine::Vec3& world) {
    if (holder == nullptr) return;
    if (auto* canvas = holder->GetComponent<engine::ui::Canvas>()) canvas->SetWorldPoint(world);
}
