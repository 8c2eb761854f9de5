// The cost of the harbour's paths per frame: boats placed along a floor's canal by distance, as the views do
// for every boat, fish, tow boat and visitor, and world positions read under a moving parent.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/spline/Spline.h"
#include "game/harbour/MoveHelp.h"

namespace {

/// A canal of about 1000 units with a few bends, like the long floors of the fishing-ground layout.
engine::Spline* MakeCanal() {
    engine::GameObject* o = engine::GameObject::Create("Canal");
    auto* s = o->AddComponent<engine::Spline>();
    std::vector<engine::SplinePoint> pts;
    for (int i = 0; i <= 80; ++i) {
        const float x = i * 12.0f;
        pts.push_back({{x, 0.0f, (i / 20) % 2 == 0 ? 0.0f : 40.0f}, 1.0f, 0.0f});
    }
    s->SetPoints(std::move(pts), engine::SplineInterpolation::CatmullRom, false);
    return s;
}

// One frame's evaluations for state.range(0) items: distance to fraction, then position and frame.
void BM_SplineEvaluateByDistance(benchmark::State& state) {
    engine::Spline* canal = MakeCanal();
    const int items = static_cast<int>(state.range(0));
    engine::SplineSample sample;
    float t = 0.0f;
    for (auto _ : state) {
        for (int i = 0; i < items; ++i) {
            canal->Evaluate(canal->DistanceToFraction((i * 7.3 + t)), sample);
            benchmark::DoNotOptimize(sample.position);
        }
        t += 0.16f;
    }
    state.SetItemsProcessed(state.iterations() * items);
}
BENCHMARK(BM_SplineEvaluateByDistance)->Arg(1000)->Arg(5000);

// The views' placement: node moved to the point and turned toward the path with limited turning.
void BM_MoveHelpSetByDistance(benchmark::State& state) {
    MoveHelp help(MakeCanal());
    const int items = static_cast<int>(state.range(0));
    std::vector<engine::GameObject*> boats;
    for (int i = 0; i < items; ++i)
        boats.push_back(engine::GameObject::Create("Boat"));
    float t = 0.0f;
    for (auto _ : state) {
        for (int i = 0; i < items; ++i)
            help.SetByDistance(boats[i]->transform(), i * 0.2f + t, true, 90.0f);
        t += 0.16f;
    }
    state.SetItemsProcessed(state.iterations() * items);
    engine::Scene::Instance().Clear();
}
BENCHMARK(BM_MoveHelpSetByDistance)->Arg(1000)->Arg(5000);

// World positions of items under a parent that moves every frame (every cached matrix goes stale).
void BM_WorldPositionUnderMovingParent(benchmark::State& state) {
    engine::GameObject* parent = engine::GameObject::Create("Floor");
    const int items = static_cast<int>(state.range(0));
    for (int i = 0; i < items; ++i) {
        engine::GameObject* c = engine::GameObject::Create("Item", parent);
        c->transform().SetLocalPosition({i * 0.5f, 0.0f, 0.0f});
    }
    float t = 0.0f;
    for (auto _ : state) {
        parent->transform().SetLocalPosition({t, 0.0f, 0.0f});
        float sum = 0.0f;
        for (int i = 0; i < items; ++i)
            sum += parent->GetChild(i)->transform().Position().x;
        benchmark::DoNotOptimize(sum);
        t += 0.01f;
    }
    state.SetItemsProcessed(state.iterations() * items);
    engine::Scene::Instance().Clear();
}
BENCHMARK(BM_WorldPositionUnderMovingParent)->Arg(5000);

} // namespace
