// The presentation helpers: time text, colours, rotations, child lookup, sprites, eases and flying icons.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/FrameTime.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/frame/CoDelegator.h"
#include "game/frame/ObjectPool.h"
#include "game/scene/EaseAnimMgr.h"
#include "game/scene/ShowFlyEffectMgr.h"
#include "game/scene/Util.h"

namespace {

// Checks the plain helpers by their return values, and the timed ones by running made-up frames at
// a fixed step. Each frame sets the clock first, because the tweens and coroutines that follow
// take no time argument; destroyed objects are collected last. The sprite cache, the object pool
// and the ease and fly managers are shared state, so the tests that count on them clear or set
// them up first.
void Frames(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) {
        engine::GetFrameTime().BeginFrame(dt);
        engine::TweenManager::Get().Update();
        CoDelegator::Step();
        engine::Scene::Instance().CollectDestroyed();
    }
}

TEST(PresentationHelpersTest, TimeTextIsMinutesAndSeconds) {
    struct Case {
        float seconds;
        bool containZero;
        const char* text;
    };
    // Seconds are cut, not rounded: 75.9 becomes 75, which is 1 minute 15. There is no hour field,
    // so 3600 reads as 60 minutes. Zero shows dashes unless containZero asks for digits.
    for (const Case& c : {Case{0, false, "--:--"}, Case{0, true, "00:00"}, Case{75.9f, false, "01:15"},
                          Case{599.5f, true, "09:59"}, Case{600, true, "10:00"}, Case{3600, true, "60:00"}}) {
        EXPECT_EQ(Util::GetTimeDesc(c.seconds, c.containZero), c.text) << c.seconds;
    }
}

TEST(PresentationHelpersTest, HexColoursAndTheirFailures) {
    const engine::Color c = Util::HexToColor("#0AD4D2FF");
    // Each pair of hex digits is one channel over 255: 0A is 10 and D4 is 212. The last pair is
    // alpha, so 80 gives 128.
    EXPECT_NEAR(c.r, 10 / 255.0f, 1e-4);
    EXPECT_NEAR(c.g, 212 / 255.0f, 1e-4);
    EXPECT_NEAR(c.a, 1.0f, 1e-4);
    EXPECT_NEAR(Util::HexToColor("#FF000080").a, 128 / 255.0f, 1e-3);
    for (const char* bad : {"0AD4D2", "#0AD4D", "#GG0000", "", "#0AD4D2FF00"}) {
        // A fresh sink for each string keeps the messages of earlier failures out of its check.
        engine::MemoryLogSink log;
        const engine::Color none = Util::HexToColor(bad);
        EXPECT_EQ(none.a, 0.0f) << bad;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string("Hex ") + bad + " To Color Failed!"));
    }
}

TEST(PresentationHelpersTest, RotationAboutACentreKeepsTheCentresOtherCoordinate) {
    const engine::Vec3 centre{1, 2, 3};
    // The offset (1, 0) in x and y turns by 90 degrees to (0, 1), giving (1, 3). The point's own z
    // of 9 is dropped.
    const engine::Vec3 p = Util::GetRotPos({2, 2, 9}, centre, 90, false);
    EXPECT_NEAR(p.x, 1, 1e-5);
    EXPECT_NEAR(p.y, 3, 1e-5);
    EXPECT_EQ(p.z, 3) << "z comes from the centre";
    // With true the turn is in x and z: the offset (1, 0) becomes (0, 1), giving x 1 and z 4,
    // while y is the centre's 2 and not the point's 7.
    const engine::Vec3 q = Util::GetRotPos({2, 7, 3}, centre, 90, true);
    EXPECT_NEAR(q.x, 1, 1e-5);
    EXPECT_EQ(q.y, 2);
    EXPECT_NEAR(q.z, 4, 1e-5);
}

TEST(PresentationHelpersTest, ChildLookupByPathAndDepthFirst) {
    auto* root = engine::GameObject::Create("Root");
    auto* a = engine::GameObject::Create("A", root);
    auto* x = engine::GameObject::Create("X", engine::GameObject::Create("B", a));
    auto* img = engine::GameObject::Create("Icon", a)->AddComponent<engine::ui::Image>();
    EXPECT_EQ(Util::DeepFind(root, "X"), x) << "a grandchild when no child has the name";
    EXPECT_EQ(Util::GetChildControl<engine::ui::Image>(root, "A/Icon"), img);
    EXPECT_EQ(Util::GetChildControl<engine::ui::Image>(root, "A/Nope"), nullptr);
    // This child exists but has no Image, and gives null just like a missing path.
    EXPECT_EQ(Util::GetChildControl<engine::ui::Image>(root, "A/B"), nullptr);
}

TEST(PresentationHelpersTest, ASpriteIsLookedUpOncePerKeyFoundOrNot) {
    // The exact load counts below need an empty cache, whatever ran before.
    Util::ClearSpriteCache();
    auto* img = engine::GameObject::Create("I")->AddComponent<engine::ui::Image>();
    engine::MemoryLogSink log;
    Util::SetSprite(img, "coin_02", "UI");
    Util::SetSprite(img, "coin_02", "UI");
    EXPECT_EQ(Util::SpriteLoads(), 1);
    EXPECT_EQ(img->SpriteKey(), "UI/coin_02");
    Util::SetSprite(img, "no_such_sprite", "UI");
    Util::SetSprite(img, "no_such_sprite", "UI");
    // The failed lookup is remembered too: two more calls add one load, not two.
    EXPECT_EQ(Util::SpriteLoads(), 2);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u + 1u) << "the loader once, the missing sprite every time";
    // Nothing is checked afterwards: the call passes by returning with no image to set.
    Util::SetSprite(nullptr, "coin_02", "UI");
}

TEST(PresentationHelpersTest, AReversedEaseFallsToExactlyZero) {
    std::vector<float> values;
    bool over = false;
    // The last argument reverses the ease, so the values run from near 1 down to 0.
    EaseAnimMgr::Instance().Ease(0.3f, EaseType::OutSine, [&](float v) { values.push_back(v); }, [&] { over = true; },
                                 true);
    ASSERT_EQ(values.size(), 1u) << "the first value comes in the frame of the call";
    // 30 frames make 0.5 s, well past the 0.3 s of the ease.
    Frames(30);
    ASSERT_TRUE(over);
    EXPECT_GT(values.front(), 0.9f);
    EXPECT_EQ(values.back(), 0.0f);
    // The loop stops before the last value, whose exact zero is checked above.
    for (size_t i = 1; i + 1 < values.size(); ++i) EXPECT_LE(values[i], values[i - 1]);
}

TEST(PresentationHelpersTest, EaseCurvesAtTheirEnds) {
    struct Case {
        EaseType type;
        float at0, atHalf, at1;
    };
    // InCubic at half is 0.5 cubed, 0.125. Not every curve ends at 1: Sinhalf and mul2 peak
    // halfway and return to 0, so a caller must not take the end value for granted.
    for (const Case& c : {Case{EaseType::InCubic, 0, 0.125f, 1}, Case{EaseType::InOutCubic, 0, 0.5f, 1},
                          Case{EaseType::Sinhalf, 0, 1, 0}, Case{EaseType::mul2, 0, 1, 0}, Case{EaseType::Sin_2, 1, 1, 1},
                          Case{EaseType::Sin, 0, 0, 0}}) {
        SCOPED_TRACE(EnumName(c.type));
        EXPECT_NEAR(EaseTool::GetEase(c.type, 0), c.at0, 1e-5);
        EXPECT_NEAR(EaseTool::GetEase(c.type, 0.5f), c.atHalf, 1e-5);
        EXPECT_NEAR(EaseTool::GetEase(c.type, 1), c.at1, 1e-5);
    }
    // A value outside the enum gives 0.
    EXPECT_EQ(EaseTool::GetEase(static_cast<EaseType>(42), 0.5f), 0.0f);
}

TEST(PresentationHelpersTest, FlyingIconsCallTheirActionOnceWhenTheFirstArrives) {
    engine::ui::RegisterUIComponents();
    ObjectPool::Instance().Init();
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::ui::RectTransform>();
    canvas->AddComponent<engine::ui::Canvas>();
    auto* panel = engine::GameObject::Create("Panel", canvas);
    panel->AddComponent<engine::ui::RectTransform>();
    auto* counter = engine::GameObject::Create("Counter", panel);
    counter->AddComponent<engine::ui::RectTransform>();
    // The callback holds this by reference, so the flights must end before the test returns.
    int arrived = 0;
    ShowFlyEffectMgr::Instance().ShowFlyEffect_world2UI({0, 0, 0}, "coin_02", counter, 3, [&] { ++arrived; }, 1.0f, 0.6f,
                                                        0.2f);
    // None idle yet: the icons are still out flying.
    EXPECT_EQ(ObjectPool::Instance().IdleCount("FxFly(Clone)"), 0u);
    Frames(600);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(ObjectPool::Instance().IdleCount("FxFly(Clone)"), 3u) << "every icon is back in the pool";
    // The count stays at 1 from the first flight.
    ShowFlyEffectMgr::Instance().ShowFlyEffect_world2UI({0, 0, 0}, "coin_02", counter, 0, [&] { ++arrived; }, 1, 1, 0);
    Frames(60);
    EXPECT_EQ(arrived, 1) << "no icons, no action";
}

} // namespace
