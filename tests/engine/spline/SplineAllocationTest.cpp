// Thousands of boats, fish and visitors are placed on paths every frame; evaluating a path must not
// allocate.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/spline/Spline.h"
#include "tests/support/AllocationCounter.h"

namespace engine {
namespace {

TEST(SplineAllocation, EvaluationDoesNotAllocate) {
    GameObject* o = GameObject::Create("Path");
    Spline* s = o->AddComponent<Spline>();
    std::vector<SplinePoint> pts;
    for (int i = 0; i < 30; ++i)
        pts.push_back({{i * 10.0f, 0.0f, (i % 3) * 7.0f}, 1.0f + 0.1f * i, 2.0f * i});
    s->SetPoints(pts, SplineInterpolation::CatmullRom, false);

    SplineSample sample;
    double sum = 0.0;
    harbour_test::AllocationCounter allocations;
    for (int i = 0; i < 1000; ++i) {
        const double p = s->DistanceToFraction(i * 0.3);
        s->Evaluate(p, sample);
        sum += sample.position.x + s->Travel(p, 5.0, false) + s->FractionToDistance(p);
        sum += s->EvaluatePosition(p * 0.5).z;
    }
    sum += s->Project({40.0f, 3.0f, 2.0f});
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_GT(sum, 0.0);
}

} // namespace
} // namespace engine
