// The interface kit's per-frame cost: laying out and hit-testing a screen of 300 elements.
#include <string>

#include <benchmark/benchmark.h>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace {

using namespace engine;
using namespace engine::ui;

/// A canvas of 20 panels with 14 elements each (a background, 6 buttons, 6 icons, a label) plus the panels
/// themselves: 300 elements, like a full window over the HUD.
GameObject* BuildScreen() {
    RegisterUIComponents();
    Input::Get().SetScreen(540, 960, 540, 960);
    GameObject* canvas = GameObject::Create("BenchCanvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<GraphicRaycaster>();
    auto add = [](GameObject* parent, const std::string& name, glm::vec2 pos, glm::vec2 size) {
        GameObject* o = GameObject::Create(name, parent);
        auto* rt = o->AddComponent<RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        o->AddComponent<Image>();
        return o;
    };
    for (int p = 0; p < 20; ++p) {
        GameObject* panel = add(canvas, "Panel" + std::to_string(p), {0.0f, 600.0f - 60.0f * p}, {700, 56});
        add(panel, "BG", {0, 0}, {700, 56});
        for (int b = 0; b < 6; ++b) {
            GameObject* btn = add(panel, "Btn" + std::to_string(b), {-300.0f + 110.0f * b, 0.0f}, {100, 50});
            btn->AddComponent<Button>();
            add(btn, "Icon", {0, 0}, {40, 40});
        }
        GameObject* text = GameObject::Create("Text", panel);
        text->AddComponent<RectTransform>()->SetSizeDelta({200, 40});
        text->AddComponent<Label>()->SetText("Row");
    }
    UISystem::Get().Layout();
    return canvas;
}

void BM_UILayout300(benchmark::State& state) {
    GameObject* screen = BuildScreen();
    for (auto _ : state)
        UISystem::Get().Layout();
    state.SetItemsProcessed(state.iterations() * 300);
    screen->Destroy();
    Scene::Instance().CollectDestroyed();
}
BENCHMARK(BM_UILayout300);

void BM_UIRaycast300(benchmark::State& state) {
    GameObject* screen = BuildScreen();
    float x = 0.0f;
    for (auto _ : state) {
        x = x > 540.0f ? 0.0f : x + 7.0f;
        benchmark::DoNotOptimize(UISystem::Get().Raycast({x, 480.0f}));
    }
    screen->Destroy();
    Scene::Instance().CollectDestroyed();
}
BENCHMARK(BM_UIRaycast300);

/// What a frame of the interface costs with no input: layout, hover, steps of 120 buttons.
void BM_UIUpdate300(benchmark::State& state) {
    GameObject* screen = BuildScreen();
    for (auto _ : state)
        UISystem::Get().Update(1.0f / 60.0f);
    screen->Destroy();
    Scene::Instance().CollectDestroyed();
}
BENCHMARK(BM_UIUpdate300);

} // namespace
