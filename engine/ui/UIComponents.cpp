/*
 * Registers the UI component types under string names and ties them to the animation system
 * through two callbacks: one writes animated values to UI components, the other tells whether an
 * object is on a canvas. RegisterUIComponents does both and may be called again.
 */
#include "engine/anim/AnimComponents.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

namespace {

/// Alpha tracks fade a group when the object has one, else its graphic; colour tracks tint the graphic.
bool AnimateUI(GameObject& object, AnimProperty property, const Vec4& v) {
    if (property == AnimProperty::Alpha) {
        // With both on one object, only the group is faded, so one track does not apply the alpha
        // twice.
        if (auto* g = object.GetComponent<CanvasGroup>()) {
            g->SetAlpha(v.x);
            return true;
        }
        if (auto* g = object.GetComponent<Graphic>()) {
            g->SetAlpha(v.x);
            return true;
        }
        return false;
    }
    if (auto* g = object.GetComponent<Graphic>()) {
        g->SetColor({v.r, v.g, v.b, v.a});
        return true;
    }
    return false;
}

bool IsOnCanvas(const GameObject& object) {
    // Starts at the object itself, and a disabled canvas counts too.
    for (const GameObject* o = &object; o != nullptr; o = o->Parent())
        if (o->GetComponent<Canvas>() != nullptr) return true;
    return false;
}

} // namespace

void RegisterUIComponents() {
    ComponentRegistry& r = ComponentRegistry::Instance();
    RegisterAnimComponents();
    // The first name registered below marks an earlier call. The check stands before the two hooks
    // so that a second call does not add AnimateUI again.
    if (r.IsRegistered("RectTransform")) return;
    Animator::AddPropertyHandler(AnimateUI);
    AnimationSystem::SetOnCanvasTest(IsOnCanvas);
    r.Register<RectTransform>("RectTransform");
    r.Register<Canvas>("Canvas");
    r.Register<CanvasGroup>("CanvasGroup");
    r.Register<GraphicRaycaster>("GraphicRaycaster");
    r.Register<Image>("Image");
    r.Register<Label>("Label");
    r.Register<Button>("Button");
    r.Register<EventTrigger>("EventTrigger");
    r.Register<ScrollView>("ScrollView");
    r.Register<RecyclingList>("RecyclingList");
    r.Register<Mask>("Mask");
}

} // namespace engine::ui
