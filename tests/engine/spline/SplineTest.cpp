/*
 * Checks paths against shapes whose lengths and positions can be worked out by hand. Two measures
 * of place run through the tests: a fraction from 0 to 1, shared evenly among the segments, and a
 * distance along the curve. DistanceToFraction and FractionToDistance convert between them, Travel
 * moves a fraction by a distance, and Evaluate turns a fraction into a position and frame. The
 * transform of the object that holds a spline affects both positions and lengths. The last test
 * reaches splines and followers through templates, so it registers their kinds first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/spline/RegisterSplineKinds.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineFollower.h"

namespace engine {
namespace {

// Gives bare positions a size of 1 and a roll of 0, so that tests about shape alone can leave both
// out.
std::vector<SplinePoint> Points(std::initializer_list<Vec3> ps) {
    std::vector<SplinePoint> out;
    for (const Vec3& p : ps)
        out.push_back({p, 1.0f, 0.0f});
    return out;
}

// The returned pointer does not own the spline; it belongs to the new object. That object keeps
// its default transform, so local and world coordinates agree until a test moves it.
Spline* MakeSpline(std::vector<SplinePoint> pts, SplineInterpolation kind, bool closed) {
    GameObject* o = GameObject::Create("Path");
    Spline* s = o->AddComponent<Spline>();
    s->SetPoints(std::move(pts), kind, closed);
    return s;
}

// Spreads n points evenly round a ring in the XZ plane: n = 4 gives 0, 90, 180 and 270 degrees.
// The first point is not repeated, so the ring is complete only when the spline is closed.
std::vector<SplinePoint> Circle(float r, int n) {
    std::vector<SplinePoint> pts;
    for (int i = 0; i < n; ++i) {
        const float a = 2.0f * std::numbers::pi_v<float> * i / n;
        pts.push_back({{r * std::cos(a), 0.0f, r * std::sin(a)}, 1.0f, 0.0f});
    }
    return pts;
}

TEST(Spline, ABakedTableMeasuresAsTheSplineMeasuringItselfAndAWrongOneIsMeasuredAgain) {
    const nlohmann::json path = nlohmann::json::parse(
        R"({"type": "Spline", "closed": false, "points": [[0, 0, 0], [10, 0, 5], [20, 3, 0], [30, 0, -8]]})");
    Spline measured;
    ASSERT_TRUE(measured.Load(path));
    const std::vector<uint8_t> table = measured.ArcTableBytes();
    for (bool wrongSize : {false, true}) {
        nlohmann::json baked = path;
        std::vector<uint8_t> bytes = table;
        // Eight bytes fewer no longer match the number of points, so Load still succeeds but
        // measures the curve itself.
        if (wrongSize) bytes.resize(bytes.size() - 8);
        else std::fill(bytes.end() - 8, bytes.end(), uint8_t(0)); // a zero length shows the table was taken
        baked["arcTable"] = nlohmann::json::binary(bytes);
        Spline read;
        ASSERT_TRUE(read.Load(baked));
        if (wrongSize) {
            EXPECT_EQ(read.Length(), measured.Length()) << "a table that does not fit the points is measured again";
            EXPECT_EQ(read.Travel(0.2, 7.5, true), measured.Travel(0.2, 7.5, true));
            EXPECT_EQ(read.Project({12, 1, 3}), measured.Project({12, 1, 3}));
        } else {
            // Only the last eight bytes were zeroed, so the total reads 0 while the entries before
            // it still give the right distances.
            EXPECT_EQ(read.Length(), 0.0);
            EXPECT_EQ(read.FractionToDistance(0.5), measured.FractionToDistance(0.5)) << "the distances came along";
        }
    }
}

TEST(Spline, LengthsOfKnownShapes) {
    // The lengths add up by hand: the L is 3 + 4, and the square reaches 8 only if the closing
    // side is counted. The smooth ring passes through its 16 points but is not a true circle, so
    // it gets the widest tolerance, against 31.416.
    struct Case {
        const char* name;
        Spline* spline;
        double length;
        double tolerance;
    } cases[] = {
        {"straight, uneven points",
         MakeSpline(Points({{0, 0, 0}, {1, 0, 0}, {10, 0, 0}}), SplineInterpolation::Linear, false), 10.0,
         1e-9},
        {"L shape", MakeSpline(Points({{0, 0, 0}, {0, 0, 3}, {4, 0, 3}}), SplineInterpolation::Linear, false),
         7.0, 1e-9},
        {"closed square",
         MakeSpline(Points({{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 2}}), SplineInterpolation::Linear, true),
         8.0, 1e-9},
        {"smooth, even collinear",
         MakeSpline(Points({{0, 0, 0}, {0, 2, 0}, {0, 4, 0}, {0, 6, 0}}), SplineInterpolation::CatmullRom,
                    false),
         6.0, 1e-6},
        {"smooth circle r=5", MakeSpline(Circle(5.0f, 16), SplineInterpolation::CatmullRom, true),
         2 * std::numbers::pi * 5.0, 0.05},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.spline->Length(), c.length, c.tolerance) << c.name;
        // The ends are given in reverse, and the length must still be positive.
        EXPECT_NEAR(c.spline->CalculateLength(1.0, 0.0), c.length, c.tolerance) << c.name;
    }
}

TEST(Spline, FractionsAreEvenOverSegmentsAndDistancesOverLength) {
    // Segments of 1 and 9: half the fraction is the joint, half the length is x = 5.
    Spline* s = MakeSpline(Points({{0, 0, 0}, {1, 0, 0}, {10, 0, 0}}), SplineInterpolation::Linear, false);
    EXPECT_NEAR(s->EvaluatePosition(0.5).x, 1.0f, 1e-5f);
    // Distance 5 is the first segment's 1 plus 4 of the second's 9, so the fraction is 0.5 + 0.5 *
    // 4 / 9, about 0.722.
    EXPECT_NEAR(s->EvaluatePosition(s->DistanceToFraction(5.0)).x, 5.0f, 1e-4f);
    // Distances off either end of an open path are clamped to it.
    EXPECT_DOUBLE_EQ(s->DistanceToFraction(-1.0), 0.0);
    EXPECT_DOUBLE_EQ(s->DistanceToFraction(11.0), 1.0);
    EXPECT_NEAR(s->FractionToDistance(0.5), 1.0, 1e-9);
}

TEST(Spline, DistanceAndFractionRoundTripBothWays) {
    Spline* curve = MakeSpline(Points({{0, 0, 0}, {3, 0, 4}, {-2, 1, 9}, {6, 0, 12}, {6, 0, 20}}),
                               SplineInterpolation::CatmullRom, false);
    const double length = curve->Length();
    for (double d : {0.0, 0.37, 2.5, length / 3, length / 2, length - 0.01}) {
        const double p = curve->DistanceToFraction(d);
        EXPECT_NEAR(curve->FractionToDistance(p), d, 1e-6) << d;
        // Travelling back the same distance from there returns to the start.
        EXPECT_NEAR(curve->Travel(p, d, false), 0.0, 1e-6) << d;
        // And a point at distance d from the end, travelled toward the start.
        EXPECT_NEAR(curve->FractionToDistance(curve->Travel(1.0, d, false)), length - d, 1e-6) << d;
    }
    // Equal distances cover equal stretches of curve, measured here by summing fine chords.
    const double step = length / 20;
    for (int i = 0; i < 20; ++i) {
        const double pa = curve->DistanceToFraction(step * i);
        const double pb = curve->DistanceToFraction(step * (i + 1));
        double arc = 0.0;
        for (int k = 0; k < 200; ++k) {
            // Chords are a little shorter than the arc they span; with 200 of them per stretch the
            // shortfall stays well inside the 0.5 percent allowed.
            arc += glm::length(curve->EvaluatePosition(pa + (pb - pa) * (k + 1) / 200) -
                               curve->EvaluatePosition(pa + (pb - pa) * k / 200));
        }
        EXPECT_NEAR(arc, step, step * 0.005) << i;
    }
}

TEST(Spline, ClosedPathsWrapWhenTravelling) {
    Spline* square =
        MakeSpline(Points({{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 2}}), SplineInterpolation::Linear, true);
    EXPECT_NEAR(square->Travel(0.875, 2.0, true), 0.125, 1e-9); // 7 + 2 = 9 → 1 unit past the start
    // The perimeter is 8, so 0.125 lies 1 unit in; going back 2 gives -1, which wraps to 7, or
    // 0.875.
    EXPECT_NEAR(square->Travel(0.125, 2.0, false), 0.875, 1e-9);
    const Vec3 end = square->EvaluatePosition(1.0);
    EXPECT_NEAR(glm::length(end), 0.0f, 1e-5f) << "the last segment closes back to the first point";
}

TEST(Spline, FrameFollowsTheObjectAndTheAuthoredRoll) {
    std::vector<SplinePoint> pts = Points({{0, 0, 0}, {0, 0, 10}});
    pts[1].size = 3.0f;
    pts[1].roll = 90.0f;
    Spline* s = MakeSpline(pts, SplineInterpolation::Linear, false);
    s->transform().SetLocalPosition({5, 0, 0});
    s->transform().SetLocalEulerAngles({0, 90, 0}); // the path now runs along +X
    s->transform().SetLocalScale(Vec3(2.0f));

    const SplineSample start = s->Evaluate(0.0);
    EXPECT_NEAR(glm::length(start.position - Vec3(5, 0, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(start.forward - Vec3(1, 0, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(start.up - Vec3(0, 1, 0)), 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(start.size, 1.0f);

    const SplineSample mid = s->Evaluate(0.5);
    // Halfway is (0, 0, 5) on the path; scale 2 makes it 10, the yaw turns it to +X, and the
    // object's x of 5 brings it to 15. Size and roll are blended halfway too, to 2 and 45 degrees.
    EXPECT_NEAR(glm::length(mid.position - Vec3(15, 0, 0)), 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(mid.size, 2.0f);
    // Rolled 45 degrees about the direction of travel.
    EXPECT_NEAR(glm::dot(mid.up, Vec3(0, 1, 0)), std::cos(std::numbers::pi / 4), 1e-4);
    EXPECT_NEAR(s->Length(), 20.0, 1e-5) << "lengths follow the object's scale";
}

// A point known at one distance bounds the point at any other: on no axis further than the bound times
// the distance between them, on every kind of path, moved and scaled, and after the object moves again.
TEST(Spline, DistanceSpeedBoundHoldsEverywhereAlongThePath) {
    Spline* wiggle = MakeSpline(Points({{0, 0, 0}, {3, 0, 9}, {-4, 1, 12}, {8, 0, 20}, {9, 0, 2}}),
                                SplineInterpolation::CatmullRom, false);
    Spline* circle = MakeSpline(Circle(5.0f, 6), SplineInterpolation::CatmullRom, true);
    Spline* corner = MakeSpline(Points({{0, 0, 0}, {0, 0, 3}, {4, 0, 3}}), SplineInterpolation::Linear, false);
    circle->transform().SetLocalScale(Vec3(3.0f));
    circle->transform().SetLocalPosition({100.0f, 0.0f, -40.0f});
    // The first pass uses the placements above; the changes at the end of the loop body give
    // wiggle a new one, so the second pass checks its bound again after the move.
    for (int placement = 0; placement < 2; ++placement) {
        for (Spline* s : {wiggle, circle, corner}) {
            const double bound = s->DistanceSpeedBound();
            ASSERT_TRUE(std::isfinite(bound));
            const double length = s->Length();
            double steepest = 0.0;
            for (int i = 0; i < 400; ++i) {
                const double a = length * i / 400.0, b = a + length / 400.0;
                const Vec3 d = glm::abs(s->EvaluatePosition(s->DistanceToFraction(a)) -
                                        s->EvaluatePosition(s->DistanceToFraction(b)));
                // The bound holds per axis, so the largest of the three differences is compared,
                // not the straight distance. The 1e-4 below allows for float rounding in the
                // positions.
                const double apart = std::max({d.x, d.y, d.z});
                steepest = std::max(steepest, apart / (b - a));
                EXPECT_LE(apart, bound * (b - a) + 1e-4) << i;
            }
            EXPECT_LT(bound, 2.5 * steepest) << "loose, but not so loose as to be of no use";
        }
        // The bound follows the object: stretched along one axis, the point moves faster along it.
        wiggle->transform().SetLocalScale({1.0f, 1.0f, 4.0f});
        wiggle->transform().SetLocalEulerAngles({0.0f, 70.0f, 0.0f});
    }
    // A stretch of no length has no bound on its speed.
    Spline* stop = MakeSpline(Points({{0, 0, 0}, {0, 0, 0}, {5, 0, 0}}), SplineInterpolation::Linear, false);
    // The first two points coincide, so the first half of the fraction range covers no distance at
    // all.
    EXPECT_TRUE(std::isinf(stop->DistanceSpeedBound()));
}

TEST(Spline, ProjectFindsTheNearestPoint) {
    Spline* circle = MakeSpline(Circle(5.0f, 16), SplineInterpolation::CatmullRom, true);
    for (double p : {0.0, 0.1, 0.33, 0.5, 0.8}) {
        const Vec3 on = circle->EvaluatePosition(p);
        // Scaling by 1.2 moves the point 1 unit outward from radius 5 and the offset lifts it by
        // 1; neither shifts the nearest place along the ring. In the 0.0 case the answer must come
        // back near 0, although 1.0 is the same spot on a closed path.
        const Vec3 off = on * 1.2f + Vec3(0, 1, 0); // outside the ring, above it
        EXPECT_NEAR(circle->Project(off), p, 2e-3) << p;
    }
}

TEST(Spline, TemplatesCarryPathsAndFollowers) {
    RegisterSplineKinds();
    MemoryLogSink log;
    // A point may be a bare triple or an object with its own size and roll; Line uses one of each.
    // Node Bad collects three components that fail to load: too few points, a point with two
    // numbers, and a start that is a string.
    auto t = Template::FromJson("Line", nlohmann::json::parse(R"({
        "name": "Line", "position": [0, 1, 0],
        "components": [{"type": "Spline", "interpolation": "Linear",
                        "points": [[0, 0, 0], {"position": [4, 0, 0], "size": 2, "roll": 10}]}],
        "children": [{"name": "Stop", "components": [{"type": "SplineFollower", "start": 0.25}]},
                     {"name": "Bad", "components": [{"type": "Spline", "points": [[0, 0, 0]]},
                                                    {"type": "Spline", "points": [[0, 0], [1, 1, 1]]},
                                                    {"type": "SplineFollower", "start": "half"}]}]})"));
    ASSERT_TRUE(t);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "at least two points"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "point 0 is not [x, y, z]"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"start\" is not a number"));

    GameObject* line = t->Instantiate();
    EXPECT_EQ(line->Find("Bad")->ComponentCount(), 0);
    auto* stop = line->Find("Stop")->GetComponent<SplineFollower>();
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->GetSpline(), line->GetComponent<Spline>()) << "a follower finds the path above it";
    EXPECT_DOUBLE_EQ(stop->StartPercent(), 0.25);
    EXPECT_EQ(line->GetComponent<Spline>()->Points()[1].size, 2.0f);
    SplineSample sample;
    // A quarter of the 4 unit path is x = 1, and the object's own height adds y = 1.
    stop->Evaluate(stop->StartPercent(), sample);
    EXPECT_NEAR(glm::length(sample.position - Vec3(1, 1, 0)), 0.0f, 1e-5f);

    // With following on, setting the percent moves the object itself to that place on the path:
    // half of 4 is x = 2.
    stop->SetFollow(true);
    stop->SetPercent(0.5);
    EXPECT_NEAR(glm::length(stop->transform().Position() - Vec3(2, 1, 0)), 0.0f, 1e-5f);

    // A copy of the path has its own follower bound to its own spline.
    GameObject* copy = GameObject::Instantiate(*line);
    copy->transform().SetLocalPosition({0, 9, 0});
    auto* copiedStop = copy->Find("Stop")->GetComponent<SplineFollower>();
    EXPECT_EQ(copiedStop->GetSpline(), copy->GetComponent<Spline>());
    EXPECT_NEAR(copiedStop->GetSpline()->Length(), 4.0, 1e-9);
}

} // namespace
} // namespace engine
