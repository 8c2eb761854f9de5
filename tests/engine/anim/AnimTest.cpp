// Animators (states, triggers, exit times, bools, events, blending) and particles and trails.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/anim/AnimComponents.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/core/Log.h"
#include "engine/render/Batch2D.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace {

using namespace engine;

/// A toast: "Show" scales the panel up over 0.5 s (event "Shown" at its end) and moves on to "Idle", which
/// bobs in a loop (event "Bob" at 0.25 of each 1-second pass); the trigger "Close" plays "Close", which
/// switches the panel off at 0.2 s.
constexpr const char* kToast = R"({"name": "Toast", "children": [{"name": "Panel"}],
 "components": [{"type": "Animator", "default": "Show",
  "states": [{"name": "Show"}, {"name": "Idle"}, {"name": "Close"}, {"name": "Work"}],
  "transitions": [{"from": "Show", "to": "Idle", "exitTime": 1.0},
                  {"from": "Any", "to": "Close", "trigger": "Close"},
                  {"from": "Idle", "to": "Work", "bool": "Working", "value": true}],
  "clips": {
   "Show": {"tracks": [{"path": "Panel", "property": "scale", "keys": [[0, 0, 0, 0], [0.5, 1, 1, 1]]}],
            "events": [{"time": 0.5, "name": "Shown"}]},
   "Idle": {"loop": true, "length": 1.0,
            "tracks": [{"path": "Panel", "property": "position", "keys": [[0, 0, 0, 0], [0.5, 0, 10, 0], [1, 0, 0, 0]]}],
            "events": [{"time": 0.25, "name": "Bob"}]},
   "Close": {"tracks": [{"path": "Panel", "property": "active", "keys": [[0, true], [0.2, false]]}]},
   "Work": {"length": 2.0, "tracks": []}}}]})";

class AnimatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterAnimComponents();
        auto t = Template::FromText("toast", kToast);
        ASSERT_NE(t, nullptr);
        toast = t->Instantiate();
        anim = toast->GetComponent<Animator>();
        ASSERT_NE(anim, nullptr);
        panel = toast->Find("Panel");
        anim->AddEventListener([this](const std::string& e) { events.push_back(e); });
    }
    void TearDown() override { Scene::Instance().Clear(); }
    void Step(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i)
            AnimationSystem::Get().Update(dt, dt);
    }
    GameObject* toast = nullptr;
    GameObject* panel = nullptr;
    Animator* anim = nullptr;
    std::vector<std::string> events;
};

TEST_F(AnimatorTest, PlaysTheDefaultStateThenMovesOnAtItsExitTime) {
    EXPECT_EQ(anim->CurrentState(), "Show");
    EXPECT_FLOAT_EQ(anim->CurrentStateLength(), 0.5f);
    Step(0.25f);
    EXPECT_NEAR(panel->transform().LocalScale().x, 0.5f, 1e-5f);
    Step(0.25f);
    EXPECT_EQ(panel->transform().LocalScale(), Vec3(1.0f));
    EXPECT_EQ(events, std::vector<std::string>{"Shown"});
    EXPECT_EQ(anim->CurrentState(), "Idle");
    Step(0.5f);
    EXPECT_NEAR(panel->transform().LocalPosition().y, 10.0f, 1e-4f);
}

TEST_F(AnimatorTest, LoopingEventsFireOncePerPassEvenWhenAFrameJumpsOverThem) {
    Step(0.5f); // into Idle
    events.clear();
    Step(0.2f);
    EXPECT_TRUE(events.empty());
    Step(0.1f); // passes 0.25
    EXPECT_EQ(events.size(), 1u);
    Step(2.0f); // a long frame: passes 0.25 of two more loops
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(AnimatorTest, ALoopOfAnyLengthKeepsPassingItsEventsFrameAfterFrame) {
    // A fish machine's 3.6-second cycle stepped at 60 frames a second: where a frame ends on a pass
    // boundary the division rounds below the whole pass, which once stalled the animator for good.
    auto controller = Animator::ControllerFromJson("cycle", nlohmann::json::parse(R"({"default": "Work",
        "states": [{"name": "Work", "clip": "Work"}],
        "clips": {"Work": {"length": 3.6, "loop": true, "tracks": [],
                           "events": [{"time": 0.05, "name": "Start"}, {"time": 1.6, "name": "Catch"}]}}})"));
    anim->SetController(controller);
    anim->Play("Work");
    events.clear();
    Step(1.0f / 60.0f, 60 * 72);
    EXPECT_EQ(std::count(events.begin(), events.end(), "Start"), 20);
    EXPECT_EQ(std::count(events.begin(), events.end(), "Catch"), 20);
}

TEST_F(AnimatorTest, TriggersFromAnyStateAndBoolsSwitchStates) {
    Step(0.5f);
    ASSERT_EQ(anim->CurrentState(), "Idle");
    anim->SetBool("Working", true);
    Step(0.1f);
    EXPECT_EQ(anim->CurrentState(), "Work");

    anim->SetTrigger("Close");
    EXPECT_TRUE(anim->IsTriggerSet("Close"));
    Step(0.1f);
    EXPECT_EQ(anim->CurrentState(), "Close");
    EXPECT_FALSE(anim->IsTriggerSet("Close")); // used up by the transition
    EXPECT_TRUE(panel->ActiveSelf());
    Step(0.1f, 2);
    EXPECT_FALSE(panel->ActiveSelf());

    anim->Rebind();
    EXPECT_EQ(anim->CurrentState(), "Show");
    EXPECT_EQ(panel->transform().LocalScale(), Vec3(0.0f)); // the pose shows at once
    EXPECT_FLOAT_EQ(anim->ClipLength(""), 0.5f + 1.0f + 0.2f + 2.0f);
    EXPECT_FLOAT_EQ(anim->ClipLength("Idle"), 1.0f);
}

TEST_F(AnimatorTest, CrossFadeBlendsFromTheCurrentPose) {
    panel->transform().SetLocalPosition({0, 20, 0});
    ASSERT_TRUE(anim->CrossFade("Idle", 0.5f, 0.5f));
    Step(0.25f); // Idle at 0.75 s is at y 5; halfway from 20
    EXPECT_NEAR(panel->transform().LocalPosition().y, 12.5f, 1e-4f);
    Step(0.25f); // fully Idle, at the start of its next pass
    EXPECT_NEAR(panel->transform().LocalPosition().y, 0.0f, 1e-4f);
    engine::MemoryLogSink log;
    EXPECT_FALSE(anim->Play("Nope"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no state 'Nope'"));
}

TEST_F(AnimatorTest, UnseenStepsKeepPlacementsBackAndWriteThemWhereTheyMatter) {
    // A twin seen every frame, and this toast stepped unseen (a headless fast-forward): whatever reads the
    // pose finds the twin's.
    GameObject* twin = GameObject::Instantiate(*toast);
    Animator* seen = twin->GetComponent<Animator>();
    GameObject* twinPanel = twin->Find("Panel");
    auto both = [&](float dt, int frames) {
        for (int i = 0; i < frames; ++i) {
            seen->Step(dt);
            anim->Step(dt, false);
        }
    };
    auto same = [&](const char* when) {
        EXPECT_EQ(panel->transform().LocalPosition(), twinPanel->transform().LocalPosition()) << when;
        EXPECT_EQ(panel->transform().LocalScale(), twinPanel->transform().LocalScale()) << when;
        EXPECT_EQ(panel->ActiveSelf(), twinPanel->ActiveSelf()) << when;
    };
    both(0.05f, 16); // Show, then into Idle and along its bob
    EXPECT_EQ(anim->CurrentState(), seen->CurrentState()) << "states move on unseen";
    EXPECT_NE(panel->transform().LocalPosition(), twinPanel->transform().LocalPosition()) << "placements wait";

    // A fade starts from the pose as it stands.
    ASSERT_TRUE(seen->CrossFade("Show", 0.4f));
    ASSERT_TRUE(anim->CrossFade("Show", 0.4f));
    both(0.05f, 3);
    anim->WriteHeldPose();
    same("mid-fade");

    // A copy, and an animator switched off, show the pose as it stands.
    both(0.05f, 5);
    GameObject* copy = GameObject::Instantiate(*toast);
    EXPECT_EQ(copy->Find("Panel")->transform().LocalScale(), twinPanel->transform().LocalScale());
    both(0.05f, 3);
    anim->SetEnabled(false);
    seen->SetEnabled(false);
    same("switched off");

    // Switching objects off never waits.
    anim->SetEnabled(true);
    seen->SetEnabled(true);
    seen->SetTrigger("Close");
    anim->SetTrigger("Close");
    both(0.1f, 4);
    EXPECT_FALSE(panel->ActiveSelf());
    same("closed");
}

TEST(AnimationClipTest, BadTracksAndKeysAreSkippedWithAWarning) {
    engine::MemoryLogSink log;
    auto clip = AnimationClip::FromJson("bad", nlohmann::json::parse(R"({"tracks": [
        {"property": "wobble", "keys": [[0, 1]]},
        {"property": "alpha", "keys": [[0, 1], [0.5, 1, 2], "x", [1, 0]]}]})"));
    ASSERT_EQ(clip->tracks.size(), 1u);
    EXPECT_EQ(clip->tracks[0].keys.size(), 2u);
    EXPECT_FLOAT_EQ(clip->length, 1.0f);
    EXPECT_FLOAT_EQ(clip->tracks[0].Sample(0.5f).x, 0.5f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Animation clip 'bad', track 0"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "a key is not [time, 1 values]"));
}

class ParticleTest : public ::testing::Test {
  protected:
    void SetUp() override { RegisterAnimComponents(); }
    void TearDown() override { Scene::Instance().Clear(); }
    ParticleSystem* Make(const char* fields) {
        auto t = Template::FromText(
            "fx",
            std::string(R"({"name": "Fx", "components": [{"type": "ParticleSystem", )") + fields + "}]}");
        return t->Instantiate()->GetComponent<ParticleSystem>();
    }
};

TEST_F(ParticleTest, ABurstEmitsItsCountAndParticlesDieAtTheEndOfTheirLives) {
    ParticleSystem* ps = Make(R"("burstCount": 30, "lifetime": [0.5, 1.0], "duration": 2, "seed": 7)");
    EXPECT_TRUE(ps->IsPlaying()); // plays on awake
    AnimationSystem::Get().Update(0.01f, 0.01f);
    EXPECT_EQ(ps->ParticleCount(), 30);
    AnimationSystem::Get().Update(0.5f, 0.5f);
    EXPECT_LT(ps->ParticleCount(), 30);
    EXPECT_GT(ps->ParticleCount(), 0);
    AnimationSystem::Get().Update(0.6f, 0.6f);
    EXPECT_EQ(ps->ParticleCount(), 0);
    AnimationSystem::Get().Update(1.0f, 1.0f);
    EXPECT_FALSE(ps->IsAlive()); // one shot, no loop
}

TEST_F(ParticleTest, RateEmissionIsCappedByThePoolAndGravityPullsDown) {
    ParticleSystem* ps =
        Make(R"("burstCount": 0, "rate": 100, "lifetime": 10, "loop": true, "maxParticles": 50,
                                  "speed": 0, "gravity": 10)");
    for (int i = 0; i < 10; ++i)
        AnimationSystem::Get().Update(0.03f, 0.03f);
    EXPECT_EQ(ps->ParticleCount(), 30); // 100 per second for 0.3 s
    const size_t capacity = ps->Particles().capacity();
    for (int i = 0; i < 10; ++i)
        AnimationSystem::Get().Update(0.1f, 0.1f);
    EXPECT_EQ(ps->ParticleCount(), 50);
    EXPECT_EQ(ps->Particles().capacity(), capacity); // the pool never grows
    EXPECT_LT(ps->Particles()[0].position.y, -1.0f);

    ps->SetRemainingLifetime(0.05f);
    ps->Stop();
    AnimationSystem::Get().Update(0.1f, 0.1f);
    EXPECT_EQ(ps->ParticleCount(), 0);
}

TEST_F(ParticleTest, SizeAndColourChangeOverLife) {
    ParticleSystem* ps = Make(R"("burstCount": 1, "lifetime": 1, "size": 2, "endSize": 0.5,
                                  "startColor": [1, 0, 0, 1], "endColor": [0, 0, 1, 0], "speed": 0)");
    AnimationSystem::Get().Update(0.5f, 0.5f);
    ASSERT_EQ(ps->ParticleCount(), 1);
    const Particle& p = ps->Particles()[0];
    EXPECT_NEAR(ps->SizeOf(p), 2.0f * 0.75f, 1e-4f);
    EXPECT_NEAR(ps->ColorOf(p).r, 0.5f, 1e-4f);
    EXPECT_NEAR(ps->ColorOf(p).a, 0.5f, 1e-4f);
}

// A coin burst on the interface atlas shows coins, not the whole atlas page shrunk onto every particle.
TEST_F(ParticleTest, ASpriteFromAnAtlasDrawsOnlyItsOwnRectangle) {
    const Sprite* coin = SpriteAtlas::Find("UI", "coin_02");
    ASSERT_NE(coin, nullptr);
    ASSERT_NE(coin->uv, RectF::Unit());
    ParticleSystem* ps = Make(R"("burstCount": 3, "lifetime": 1, "speed": 0, "spin": [0, 90],
                                  "texture": "UI/coin_02", "seed": 3)");
    AnimationSystem::Get().Update(0.1f, 0.1f);
    Batch2D batch;
    batch.Begin({400, 400});
    ps->Draw(batch, [](const Vec3&) { return std::optional<glm::vec2>(glm::vec2(200, 200)); }, 40.0f);
    ASSERT_EQ(batch.QuadCount(), 3u);
    ASSERT_EQ(batch.Commands().size(), 1u);
    EXPECT_EQ(batch.Commands()[0].texture, coin->texture.get());
    glm::vec2 lo(1.0f), hi(0.0f);
    for (const Vertex2D& v : batch.Vertices()) {
        lo = glm::min(lo, v.uv);
        hi = glm::max(hi, v.uv);
    }
    EXPECT_NEAR(lo.x, coin->uv.x, 1e-6f);
    EXPECT_NEAR(lo.y, coin->uv.y, 1e-6f);
    EXPECT_NEAR(hi.x, coin->uv.Right(), 1e-6f);
    EXPECT_NEAR(hi.y, coin->uv.Bottom(), 1e-6f);
}

TEST(TrailTest, KeepsPointsForItsTimeAndFollowsTheObject) {
    RegisterAnimComponents();
    GameObject* boat = GameObject::Create("Boat");
    auto* trail = boat->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    trail->minVertexDistance = 0.5f;
    for (int i = 0; i < 10; ++i) {
        boat->transform().SetLocalPosition({static_cast<float>(i), 0, 0});
        AnimationSystem::Get().Update(0.1f, 0.1f);
    }
    // One point a frame, each living 0.5 s: the five newest (plus the one just past its time) remain.
    EXPECT_LE(trail->PointCount(), 6);
    EXPECT_GE(trail->PointCount(), 5);
    EXPECT_EQ(trail->PointAt(trail->PointCount() - 1), Vec3(9, 0, 0));
    boat->transform().SetLocalPosition({9.2f, 0, 0}); // under the distance: the head moves instead
    AnimationSystem::Get().Update(0.0f, 0.0f);
    EXPECT_EQ(trail->PointAt(trail->PointCount() - 1), Vec3(9.2f, 0, 0));
    Scene::Instance().Clear();
}

} // namespace
