/*
 * Feeds real frame lengths into a clock and checks the scaled and unscaled times that come out.
 * BeginFrame fixes the step for the whole frame, so a scale set afterwards shows up only after the
 * next call.
 */
#include "engine/core/FrameTime.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(FrameTime, ScaledAndUnscaledClocksAdvancePerFrame) {
    engine::FrameTime t;
    t.BeginFrame(0.25);
    t.SetTimeScale(2.0f); // from the next frame on
    EXPECT_FLOAT_EQ(t.deltaTime(), 0.25f);
    t.BeginFrame(0.25);
    EXPECT_FLOAT_EQ(t.deltaTime(), 0.5f);
    EXPECT_FLOAT_EQ(t.unscaledDeltaTime(), 0.25f);
    // Scaled time is 0.25 * 1 + 0.25 * 2 = 0.75, while real time is 0.25 + 0.25 = 0.5.
    EXPECT_DOUBLE_EQ(t.time(), 0.75);
    EXPECT_DOUBLE_EQ(t.unscaledTime(), 0.5);
    EXPECT_EQ(t.frameCount(), 2);

    t.SetTimeScale(0.0f);
    t.BeginFrame(0.25);
    EXPECT_FLOAT_EQ(t.deltaTime(), 0.0f) << "a paused game does not move";
    EXPECT_DOUBLE_EQ(t.unscaledTime(), 0.75);
    // A negative scale is clamped to zero, so game time cannot run backwards.
    t.SetTimeScale(-3.0f);
    EXPECT_FLOAT_EQ(t.timeScale(), 0.0f);

    t.Reset();
    EXPECT_EQ(t.frameCount(), 0);
    EXPECT_DOUBLE_EQ(t.time(), 0.0);
    EXPECT_FLOAT_EQ(t.timeScale(), 1.0f);
}

TEST(FrameTime, OneFrameStepIsCappedAndBadStepsCountAsZero) {
    engine::FrameTime t;
    struct Case {
        double realDt;
        float expected;
    };
    // Infinity counts as a bad step and gives zero. It is not cut down to the cap as 5.0 is.
    const Case cases[] = {
        {5.0, static_cast<float>(engine::FrameTime::kDefaultMaxStep)},
        {-1.0, 0.0f},
        {std::numeric_limits<double>::quiet_NaN(), 0.0f},
        {std::numeric_limits<double>::infinity(), 0.0f},
    };
    for (const Case& c : cases) {
        t.BeginFrame(c.realDt);
        EXPECT_FLOAT_EQ(t.unscaledDeltaTime(), c.expected) << "real step " << c.realDt;
    }
    t.SetMaxStep(10.0);
    t.BeginFrame(5.0);
    EXPECT_FLOAT_EQ(t.deltaTime(), 5.0f);
}

} // namespace
