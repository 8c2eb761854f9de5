// Frame cost of the renderer offscreen at the phone's 540 x 960: a harbour of 200 meshes under 300 interface
// quads and labels, and the cost of text with and without the glyph and layout caches.
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <string>

#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace {

using namespace engine;

void AddModel(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material, glm::vec3 at,
              float yaw = 0) {
    GameObject* o = GameObject::Create("Model");
    o->transform().SetPosition(at);
    o->transform().SetEulerAngles({0, yaw, 0});
    auto* r = o->AddComponent<MeshRenderer>();
    r->mesh = std::move(mesh);
    r->material = std::move(material);
}

/// 200 mesh renderers of six models and four materials, seen from above like the factory view.
void BuildHarbour() {
    GameObject* cam = GameObject::Create("Camera");
    cam->transform().SetPosition({0, 14, -16});
    cam->transform().LookAt({0, 0, 2});
    cam->AddComponent<Camera>()->fieldOfView = 50;
    GameObject* sun = GameObject::Create("Sun");
    sun->transform().SetEulerAngles({50, -30, 0});
    sun->AddComponent<Light>();

    auto mat = [](Color c, bool transparent = false) {
        auto m = std::make_shared<Material>();
        m->color = c;
        m->transparent = transparent;
        return m;
    };
    auto stone = mat({0.75f, 0.72f, 0.65f, 1}), wood = mat({0.6f, 0.42f, 0.25f, 1}),
         paint = mat(Color::White());
    auto water = mat({0.2f, 0.5f, 0.75f, 0.85f}, true);
    water->uvScroll = {0.05f, 0.02f};

    auto crate = std::make_shared<Mesh>(MeshBuilder::Box({0.6f, 0.6f, 0.6f}, Color::White()));
    auto quay =
        std::make_shared<Mesh>(MeshBuilder::Box({2, 1, 2}, Color::White(), Color{0.8f, 0.85f, 0.8f, 1}));
    auto hull = std::make_shared<Mesh>(MeshBuilder::Hull(
        2, 0.8f, 0.4f, 0.35f, 0.1f, 6, Color{0.8f, 0.2f, 0.2f, 1}, Color{0.9f, 0.8f, 0.6f, 1}));
    auto post = std::make_shared<Mesh>(MeshBuilder::Cylinder(0.15f, 0.15f, 1.5f, 8, Color::White()));
    auto wall =
        std::make_shared<Mesh>(MeshBuilder::Extrude({{-0.3f, 0}, {0.3f, 0}, {0.3f, 1.2f}, {-0.3f, 1.2f}},
                                                    {{0, 0, -2}, {0, 0, 2}}, true, true, Color::White()));
    auto sea = std::make_shared<Mesh>(MeshBuilder::Plane({40, 40}, {8, 8}, {8, 8}, Color::White()));

    int n = 0;
    for (int i = 0; i < 80; ++i, ++n)
        AddModel(crate, wood, {(i % 10) - 5.0f, 0.3f, (i / 10) * 0.8f + 6});
    for (int i = 0; i < 40; ++i, ++n)
        AddModel(hull, paint, {(i % 8) * 1.4f - 5.5f, 0, (i / 8) * 2.5f - 6}, 15.0f * i);
    for (int i = 0; i < 40; ++i, ++n)
        AddModel(post, wood, {(i % 20) * 0.6f - 6, 0.75f, i < 20 ? 5.0f : -8.0f});
    for (int i = 0; i < 30; ++i, ++n)
        AddModel(quay, stone, {(i % 10) * 2.0f - 9, 0, i < 10 ? 4.0f : (i < 20 ? 12.0f : -9.0f)});
    for (int i = 0; i < 9; ++i, ++n)
        AddModel(wall, stone, {i * 1.5f - 6, 0, 0});
    AddModel(sea, water, {0, 0.05f, 0});
    ++n;
    if (n != 200) std::abort();
}

/// 300 quads: panels, icons and bars cut from one 256 x 256 page, as a window of the game draws them.
void DrawInterface(Batch2D& ui, const Texture& page, int frame) {
    const RectF panelUv = page.UvOf({0, 0, 64, 64});
    for (int i = 0; i < 20; ++i) {
        ui.DrawNineSlice(&page, {10.0f + (i % 2) * 265, 100.0f + (i / 2) * 80, 255, 70}, panelUv,
                         {12, 12, 12, 12},
                         Color::White()); // 9 quads each: 180
    }
    for (int i = 0; i < 120; ++i) {
        ui.DrawQuad(&page, {20.0f + (i % 12) * 42, 110.0f + (i / 12) * 80, 32, 32},
                    page.UvOf({64, 0, 32, 32}), Color::White());
    }
    TextStyle style;
    style.size = 22;
    for (int i = 0; i < 10; ++i) {
        TextRenderer::Get().Draw(ui, "Floor " + std::to_string(i + 1) + "  Lv." + std::to_string(12 + i),
                                 style, {60.0f + (i % 2) * 265, 140.0f + (i / 2) * 160, 200, 30});
    }
    style.size = 34;
    TextRenderer::Get().Draw(ui, std::to_string(123456789 + frame) + " coins", style, {20, 20, 500, 50});
}

void BM_HarbourFrame(benchmark::State& state) {
    PlatformConfig config;
    config.offscreen = true;
    config.vsync = false;
    config.frameCap = 0;
    config.msaa = int(state.range(0));
    Platform platform;
    if (!platform.Init(config)) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    BuildHarbour();
    std::vector<uint8_t> pixels(256 * 256 * 4, 255);
    Texture page(256, 256, pixels, "bench-ui");
    int frame = 0;
    platform.Callbacks().draw = [&](Renderer& r, Batch2D& ui) {
        r.RenderScene();
        DrawInterface(ui, page, frame / 30); // the coin counter changes twice a second
    };
    for (auto _ : state) {
        platform.RunFrame();
        glFinish(); // count the GPU's work (llvmpipe) in the frame, not just the queuing of it
        ++frame;
    }
    const RenderStats& s = platform.GetRenderer().Stats();
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draw_calls"] = s.drawCalls;
    state.counters["mesh_calls"] = s.meshDrawCalls;
    state.counters["ui_calls"] = s.uiDrawCalls;
    state.counters["meshes"] = s.meshesDrawn + s.meshesCulled;
    state.counters["ui_quads"] = s.uiQuads;
    Scene::Instance().Clear();
}
// The argument is the multisample count: 0 (the renderer's own cost) and the game's default 4.
BENCHMARK(BM_HarbourFrame)->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

/// A screen of 30 labels that do not change: every frame is a layout-cache hit per label.
void BM_TextSteadyLabels(benchmark::State& state) {
    TextRenderer text;
    Batch2D batch;
    TextStyle style;
    for (auto _ : state) {
        batch.Begin({540, 960});
        for (int i = 0; i < 30; ++i)
            text.Draw(batch, "Upgrade floor " + std::to_string(i), style, {0, i * 30.0f, 300, 30});
        benchmark::DoNotOptimize(batch.QuadCount());
    }
    state.counters["labels_per_s"] =
        benchmark::Counter(30.0 * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["glyphs_rasterised"] = double(text.Stats().glyphsRasterised);
    state.counters["layout_hits"] = double(text.Stats().layoutHits);
}
BENCHMARK(BM_TextSteadyLabels);

/// A counter whose text changes every frame: a new layout each time, but its glyphs come from the cache.
/// With the argument 1 the caches are dropped every frame, which shows what they save.
void BM_TextChangingCounter(benchmark::State& state) {
    const bool dropCaches = state.range(0) != 0;
    TextRenderer text;
    Batch2D batch;
    TextStyle style;
    style.size = 34;
    int64_t value = 1000000;
    for (auto _ : state) {
        if (dropCaches) text.ClearCache();
        batch.Begin({540, 960});
        text.Draw(batch, std::to_string(value++) + " coins", style, {0, 0, 400, 50});
        benchmark::DoNotOptimize(batch.QuadCount());
    }
    state.counters["layouts_per_s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["glyphs_rasterised"] = double(text.Stats().glyphsRasterised);
}
BENCHMARK(BM_TextChangingCounter)->Arg(0)->Arg(1);

} // namespace
