// A capped video button shows the videos left today, and the wait for tomorrow once none are.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/Send.h"
#include "game/frame/TimeMgr.h"
#include "game/services/NoAdsMgr.h"
#include "game/services/RewardPlusBtnProxy.h"

namespace {

// Builds a video button by hand and watches how its proxy redraws it. Child makes each node with a
// RectTransform, and the fixture assembles them under an inactive button before switching it on.
// After that the tests change the day's count through NoAdsMgr or send a time message, then read
// the labels and the visibility of the children. The proxy itself is called directly only to load
// its settings and to skip.
engine::GameObject* Child(const char* name, engine::GameObject* parent) {
    auto* go = engine::GameObject::Create(name, parent);
    go->AddComponent<engine::ui::RectTransform>();
    return go;
}

class RewardPlusBtnProxyTest : public ::testing::Test {
protected:
    engine::GameObject* button = nullptr;
    RewardPlusBtnProxy* proxy = nullptr;
    engine::ui::Label* counter = nullptr;

    void SetUp() override {
        TimeMgr::Instance().Init();
        NoAdsMgr::Instance().Init();
        button = Child("btnCEO", nullptr);
        // Held inactive until the children and settings are in place, so the proxy first wakes up
        // complete.
        button->SetActive(false);
        Child("Image", button)->AddComponent<engine::ui::Image>();
        auto* caption = Child("Text", button);
        caption->AddComponent<engine::ui::Label>();
        // An offset other than zero, so that a caption put back in its place differs from one
        // merely reset to the origin.
        caption->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({24, 0});
        Child("txtTime", button)->AddComponent<engine::ui::Label>();
        counter = Child("Counter", button)->AddComponent<engine::ui::Label>();
        proxy = button->AddComponent<RewardPlusBtnProxy>();
        // txtPlus names the child that carries the counter, while Image, Text and txtTime are not
        // named in the settings.
        proxy->Load(nlohmann::json{{"AdType", "CEO"}, {"txtPlus", "Counter"}});
        button->SetActive(true);
    }
    // The child must exist, since the result of Find is used without a check.
    bool Shown(const char* child) const { return button->Find(child)->ActiveSelf(); }
};

TEST_F(RewardPlusBtnProxyTest, ShowsTheVideosLeftUntilTheCapThenTheWait) {
    EXPECT_EQ(counter->Text(), "Free Ads: 10/10");
    NoAdsMgr::Instance().AddRewardPlusCount(AdType::CEO, 3);
    EXPECT_EQ(counter->Text(), "Free Ads: 7/10");
    EXPECT_TRUE(Shown("Image"));
    EXPECT_FALSE(Shown("txtTime"));

    // Three and seven use up the ten of the day, which swaps icon and caption for the waiting
    // time.
    NoAdsMgr::Instance().AddRewardPlusCount(AdType::CEO, 7);
    EXPECT_FALSE(Shown("Image"));
    EXPECT_FALSE(Shown("Text"));
    EXPECT_TRUE(Shown("txtTime"));
    // The text is wrapped as std::string on purpose: a bare literal would put a const char* into
    // the std::any, and a cast to std::string would then fail.
    Send::SendMsg(SendType::RefreshSecondTime, {std::any(std::string("05:12:09"))});
    EXPECT_EQ(button->Find("txtTime")->GetComponent<engine::ui::Label>()->Text(), "05:12:09");

    // A new day: the caption is back where it was made.
    button->Find("Text")->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({90, 40});
    NoAdsMgr::Instance().ResetRewardPlusCount();
    EXPECT_TRUE(Shown("Text"));
    // The caption was moved to (90, 40) just before the reset, so (24, 0) can only come from a
    // remembered position.
    EXPECT_EQ(button->Find("Text")->GetComponent<engine::ui::RectTransform>()->AnchoredPosition(), glm::vec2(24, 0));
    EXPECT_EQ(counter->Text(), "Free Ads: 10/10");
}

TEST_F(RewardPlusBtnProxyTest, SkippingHoldsTheButtonUntilItIsHidden) {
    proxy->SetSkip(true);
    NoAdsMgr::Instance().AddRewardPlusCount(AdType::CEO, 4);
    // Four videos are used by now, but the skip keeps the old text.
    EXPECT_EQ(counter->Text(), "Free Ads: 10/10");
    button->SetActive(false);
    NoAdsMgr::Instance().AddRewardPlusCount(AdType::CEO, 1);
    EXPECT_EQ(counter->Text(), "Free Ads: 10/10") << "a hidden button hears nothing";
    button->SetActive(true);
    // Hiding ended the skip, and showing the button reads the count afresh: 10 less 4 and 1 leaves
    // 5.
    EXPECT_EQ(counter->Text(), "Free Ads: 5/10");
}

TEST(RewardPlusBtnProxyBinding, AMissingChildIsReported) {
    // Created first, so it catches an error raised at any point of the set-up below.
    engine::MemoryLogSink log;
    auto* bare = Child("btnSpin", nullptr);
    bare->SetActive(false);
    bare->AddComponent<RewardPlusBtnProxy>()->Load(nlohmann::json{{"AdType", "Spin"}});
    bare->SetActive(true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "RewardPlusBtnProxy  is null : Spin"));
}

} // namespace
