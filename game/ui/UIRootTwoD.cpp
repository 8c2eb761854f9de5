/*
 * Finds or builds the four layer canvases and hangs windows under the one for their type. Awake
 * and SortWindow both go through InitCanvas, so a window can be sorted before the root has awoken;
 * whichever runs first fills the canvas pointers and later calls keep them.
 */
#include "game/ui/UIRootTwoD.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/OrbGraphicRaycaster.h"

namespace {
// Indexed in step with kSortOrders and found: index 1 is "ModalPanel", gets sort order 100 and
// ends up in modalCanvas.
constexpr const char* kPanelNames[4] = {"NormalPanel", "ModalPanel", "TipsPanel", "SystemPanel"};
}

bool UIRootTwoD::Load(const nlohmann::json& data) {
    if (auto it = data.find("MaxRate"); it != data.end() && it->is_number_integer()) MaxRate = it->get<int>();
    return true;
}

void UIRootTwoD::Awake() { InitCanvas(); }

void UIRootTwoD::InitCanvas() {
    // Worked out ahead of the early return, so each call picks up a refresh rate reported since
    // the last: MaxRate 60 gives 60 on a 120 Hz display and 50 on a 50 Hz one.
    s_targetFrameRate = std::min(MaxRate, s_displayRate);
    if (normalCanvas != nullptr) return;
    engine::ui::Canvas* found[4] = {};
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* panel = gameObject().Find(kPanelNames[i]);
        if (panel == nullptr) {
            // A root made in code (no resource): build the layer as a full-screen canvas that takes taps.
            panel = engine::GameObject::Create(kPanelNames[i], &gameObject());
            panel->AddComponent<engine::ui::RectTransform>();
            auto* canvas = panel->AddComponent<engine::ui::Canvas>();
            canvas->SetSortOrder(kSortOrders[i]);
            panel->AddComponent<OrbGraphicRaycaster>();
        }
        found[i] = panel->GetComponent<engine::ui::Canvas>();
    }
    normalCanvas = found[0];
    modalCanvas = found[1];
    tipCanvas = found[2];
    systemCanvas = found[3];
}

engine::ui::Canvas* UIRootTwoD::CanvasOf(WindowType type) const {
    switch (type) {
    case WindowType::Normal: return normalCanvas;
    case WindowType::Modal: return modalCanvas;
    case WindowType::Tips: return tipCanvas;
    case WindowType::System: return systemCanvas;
    }
    return normalCanvas;
}

void UIRootTwoD::SortWindow(engine::GameObject& winTransform, WindowType winType) {
    InitCanvas();
    engine::ui::Canvas* canvas = CanvasOf(winType);
    // A panel that came with the resource but carries no Canvas leaves its pointer null; its
    // windows then land in the normal layer.
    if (canvas == nullptr) canvas = normalCanvas;
    if (canvas != nullptr) winTransform.SetParent(&canvas->gameObject(), false);
}
