#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

void RegisterUIComponents() {
    ComponentRegistry& r = ComponentRegistry::Instance();
    if (r.IsRegistered("RectTransform")) return;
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
