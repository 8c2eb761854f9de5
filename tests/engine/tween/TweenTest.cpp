// Tweens: eases, timing, loops, sequences, completion, killing and time modes.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"

namespace {

using namespace engine;

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    // InOutBounce has to stay the last ease and the values have to run without gaps, or the loop
    // would miss some or cast a number that has no ease.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        auto ease = static_cast<Ease>(i);
        SCOPED_TRACE(EaseName(ease));
        EXPECT_EQ(EvaluateEase(ease, 0.0f), 0.0f);
        EXPECT_EQ(EvaluateEase(ease, 1.0f), 1.0f);
        EXPECT_EQ(EvaluateEase(ease, -1.0f), 0.0f); // clamped
        EXPECT_EQ(EvaluateEase(ease, 2.0f), 1.0f);
        // Just inside the ends the curve is near them: no jump at either end.
        EXPECT_NEAR(EvaluateEase(ease, 1e-4f), 0.0f, 0.01f);
        EXPECT_NEAR(EvaluateEase(ease, 1.0f - 1e-4f), 1.0f, 0.01f);
        EXPECT_EQ(EaseFromName(EaseName(ease)), ease);
    }
}

TEST(EaseTest, CurvesHaveTheirShape) {
    struct Case {
        Ease ease;
        float t, value;
    };
    // The values follow from the usual formulas: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and
    // InOutCubic at 0.25 is 4 * 0.25 cubed = 0.0625.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutQuad, 0.5f, 0.5f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InSine, 0.5f, 1.0f - std::cos(0.5f * 1.5707964f)},
        {Ease::OutSine, 0.5f, std::sin(0.5f * 1.5707964f)},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutBounce, 1.0f / 2.75f, 1.0f}, // the first bounce touches the end
    };
    for (const Case& c : cases)
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.value, 1e-5f) << EaseName(c.ease);
    // Back overshoots past the end, In-back dips below the start.
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.7f), 1.0f);
    EXPECT_LT(EvaluateEase(Ease::InBack, 0.3f), 0.0f);
    EXPECT_GT(EvaluateEase(Ease::OutElastic, 0.1f), 1.0f);
    // Names are matched without regard to case, and an unknown one yields no ease instead of a
    // default.
    EXPECT_EQ(EaseFromName("outback"), Ease::OutBack);
    EXPECT_EQ(EaseFromName("wobble"), std::nullopt);
}

class TweenTest : public ::testing::Test {
  protected:
    // Tweens go first because they act on transforms of scene objects that Clear is about to
    // remove. The manager is shared between tests, and leftover callbacks would refer to locals of
    // a test that has ended.
    void TearDown() override {
        tweens.KillAll();
        Scene::Instance().Clear();
    }
    void Step(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i)
            tweens.Update(dt, dt);
    }
    TweenManager& tweens = TweenManager::Get();
};

TEST_F(TweenTest, MoveReachesItsTargetAfterItsDelayAndCompletesOnce) {
    GameObject* boat = GameObject::Create("Boat");
    boat->transform().SetLocalPosition({0, 0, 0});
    int done = 0;
    tweens.Move(boat->transform(), {10, 0, 0}, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnComplete([&] {
        ++done;
    });
    // The two steps use up the delay of 0.5 exactly, so the next 0.5 is half of the move.
    Step(0.25f, 2); // still waiting
    EXPECT_EQ(boat->transform().LocalPosition().x, 0.0f);
    Step(0.5f);
    EXPECT_NEAR(boat->transform().LocalPosition().x, 5.0f, 1e-4f);
    Step(0.75f); // overshoots the end in time: lands exactly on it
    EXPECT_EQ(boat->transform().LocalPosition(), Vec3(10, 0, 0));
    EXPECT_EQ(done, 1);
    Step(1.0f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, StartValuesAreReadWhenTheDelayEnds) {
    GameObject* icon = GameObject::Create("Icon");
    tweens.Scale(icon->transform(), 2.0f, 1.0f).SetEase(Ease::Linear).SetDelay(1.0f);
    icon->transform().SetLocalScale(Vec3(0.0f)); // moved while the tween waits
    Step(1.0f);
    Step(0.5f);
    // Read late, the start is 0, and halfway to 2 is 1. Had it been read on creation, the scale of
    // 1 would have given 1.5.
    EXPECT_NEAR(icon->transform().LocalScale().x, 1.0f, 1e-4f);
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
    std::vector<float> restart, yoyo;
    tweens.Value(0, 1, 1.0f, [&](float v) { restart.push_back(v); }).SetEase(Ease::Linear).SetLoops(2);
    int yoyoDone = 0;
    tweens.Value(0, 1, 1.0f, [&](float v) { yoyo.push_back(v); })
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete([&] { ++yoyoDone; });
    // Five steps cover 2.5 seconds, but two loops last 2, so the fifth adds no value. At time 1
    // the restarting tween already shows the start of its second loop, 0, while the yoyo one shows
    // its turning point, 1.
    Step(0.5f, 5);
    EXPECT_EQ(restart, (std::vector<float>{0.5f, 0.0f, 0.5f, 1.0f}));
    EXPECT_EQ(yoyo, (std::vector<float>{0.5f, 1.0f, 0.5f, 0.0f}));
    EXPECT_EQ(yoyoDone, 1);

    float forever = -1.0f;
    Tween endless =
        tweens.Value(0, 1, 1.0f, [&](float v) { forever = v; }).SetEase(Ease::Linear).SetLoops(-1);
    // 41 steps of 0.25 make 10.25 seconds: ten whole loops and a quarter of the next.
    Step(0.25f, 41);
    EXPECT_TRUE(endless.IsActive());
    EXPECT_NEAR(forever, 0.25f, 1e-3f);
    endless.Kill();
    EXPECT_FALSE(endless.IsActive());
}

TEST_F(TweenTest, SequencePlaysAppendedTweensInTurnJoinedOnesTogetherAndCallbacksOnTime) {
    GameObject* coin = GameObject::Create("Coin");
    std::vector<std::string> events;
    Sequence s = tweens.NewSequence();
    // On the timeline the move and the joined scale share 0 to 0.5, the second move runs from 0.5
    // to 1.5 and the interval ends at 2. The callbacks fall at 0.5 and 2 and take no time of their
    // own.
    s.Append(tweens.Move(coin->transform(), {0, 5, 0}, 0.5f).SetEase(Ease::Linear))
        .Join(tweens.Scale(coin->transform(), 2.0f, 0.5f).SetEase(Ease::Linear))
        .AppendCallback([&] { events.push_back("arrived"); })
        .Append(tweens.Move(coin->transform(), {10, 5, 0}, 1.0f).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .AppendCallback([&] { events.push_back("waited"); });
    s.OnComplete([&] { events.push_back("done"); });
    EXPECT_FLOAT_EQ(s.Duration(), 2.0f);

    Step(0.25f);
    EXPECT_NEAR(coin->transform().LocalPosition().y, 2.5f, 1e-4f);
    EXPECT_NEAR(coin->transform().LocalScale().x, 1.5f, 1e-4f);
    Step(0.25f);
    EXPECT_EQ(events, std::vector<std::string>{"arrived"});
    Step(0.5f);
    EXPECT_NEAR(coin->transform().LocalPosition().x, 5.0f, 1e-4f); // the second move started from (0, 5)
    Step(0.5f);
    EXPECT_EQ(coin->transform().LocalPosition(), Vec3(10, 5, 0));
    EXPECT_EQ(events.size(), 1u); // waiting
    Step(0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"arrived", "waited", "done"}));
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, KillByTargetAndDestroyingTheObjectStopTheirTweens) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    int aDone = 0;
    tweens.Move(a->transform(), {1, 0, 0}, 1.0f).OnComplete([&] { ++aDone; });
    tweens.Scale(a->transform(), 3.0f, 1.0f);
    Tween inSequence = tweens.Move(b->transform(), {1, 1, 1}, 1.0f);
    Sequence s = tweens.NewSequence();
    s.Append(inSequence).AppendInterval(1.0f);
    // Tweens are matched by the address of the transform they act on, so the move and scale of the
    // first object go and the move of the second stays. Killing does not run OnComplete.
    EXPECT_EQ(tweens.KillTarget(&a->transform()), 2);
    EXPECT_EQ(aDone, 0);

    b->Destroy();
    Scene::Instance().CollectDestroyed(); // b is freed: its tween must not touch it again
    EXPECT_FALSE(inSequence.IsActive());
    // Four steps make 2 seconds, enough for the tween's 1 and the interval's 1.
    Step(0.5f, 4); // the sequence plays on without it
    EXPECT_FALSE(s.IsActive());

    // Kill with complete jumps to the end and completes.
    GameObject* c = GameObject::Create("C");
    int cDone = 0;
    Tween t = tweens.Move(c->transform(), {4, 0, 0}, 2.0f).OnComplete([&] { ++cDone; });
    t.Complete();
    EXPECT_EQ(c->transform().LocalPosition(), Vec3(4, 0, 0));
    EXPECT_EQ(cDone, 1);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTheGameIsPaused) {
    float scaled = 0, unscaled = 0;
    tweens.Value(0, 1, 1.0f, [&](float v) { scaled = v; }).SetEase(Ease::Linear);
    // An ordinary tween advances by the first argument of Update and an unscaled one by the
    // second, so only this one moves when the first is 0.
    tweens.Value(0, 1, 1.0f, [&](float v) { unscaled = v; }).SetEase(Ease::Linear).SetUnscaled();
    tweens.Update(0.0f, 0.5f); // time scale 0
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweensAndThePoolIsReused) {
    GameObject* ship = GameObject::Create("Ship");
    int chained = 0;
    // The lambda refers to itself by reference, so this std::function must outlive the tweens that
    // call it.
    std::function<void()> again = [&] {
        // Calls 1 to 4 start moves to x = 1 to 4, and the fifth starts nothing, so the count ends
        // at 5 and the ship at x = 4.
        if (++chained < 5)
            tweens.Move(ship->transform(), {static_cast<float>(chained), 0, 0}, 0.1f).OnComplete(again);
    };
    tweens.Move(ship->transform(), {0, 0, 0}, 0.1f).OnComplete(again);
    Step(0.1f, 10);
    EXPECT_EQ(chained, 5);
    EXPECT_EQ(ship->transform().LocalPosition(), Vec3(4, 0, 0));

    const size_t capacity = tweens.Capacity();
    // Each tween ends within its own step, so its slot is free for the next and the pool has no
    // need to grow.
    for (int i = 0; i < 100; ++i) {
        tweens.Scale(ship->transform(), 2.0f, 0.1f);
        Step(0.1f);
    }
    EXPECT_EQ(tweens.Capacity(), capacity);

    Tween victim = tweens.Delay(1.0f);
    // The kill comes from a callback in the middle of an Update while the victim is still running,
    // so removing a tween must not upset the pass over them.
    tweens.Delay(0.1f).OnComplete([&] { victim.Kill(); });
    Step(0.1f);
    EXPECT_FALSE(victim.IsActive());
}

} // namespace
