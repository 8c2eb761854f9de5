// Elements shrink and move on the screens they are marked for: tablets, and tall phones on old Android.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/SafeAdapt.h"

namespace {

TEST(SafeAdaptTest, DeviceClassFromTheScreenShape) {
    struct Case {
        int w, h;
        SafeAdapt::Device device;
    };
    for (const Case& c : {Case{1536, 2048, SafeAdapt::Device::Ipad}, Case{750, 1334, SafeAdapt::Device::Phone},
                          Case{700, 1000, SafeAdapt::Device::Phone}, Case{701, 1000, SafeAdapt::Device::Ipad},
                          Case{500, 1000, SafeAdapt::Device::PhoneX}, Case{1125, 2436, SafeAdapt::Device::PhoneX}}) {
        EXPECT_EQ(SafeAdapt::DeviceOf(c.w, c.h), c.device) << c.w << "x" << c.h;
    }
}

TEST(SafeAdaptTest, TheApiLevelIsTheThreeCharactersAfterTheFirstDash) {
    EXPECT_EQ(SafeAdapt::ParseSdkVersion("Android OS 8.1.0 / API-27 (OPM1.171019.011/4448085)"), 27);
    EXPECT_EQ(SafeAdapt::ParseSdkVersion("Android OS 13 / API-33 (TP1A)"), 33);
    EXPECT_EQ(SafeAdapt::ParseSdkVersion("Linux 6.1"), -1);
    // A dash followed by something other than digits gives -1, the same as no dash at all.
    EXPECT_EQ(SafeAdapt::ParseSdkVersion("x-ab"), -1);
}

TEST(SafeAdaptTest, AdaptsOnlyTheMarkedDeviceAndComesBackWhenTheScreenChanges) {
    auto* go = engine::GameObject::Create("TopBar");
    auto* rt = go->AddComponent<engine::ui::RectTransform>();
    rt->SetAnchoredPosition({0, -40});
    auto* adapt = go->AddComponent<SafeAdapt>();
    adapt->Load(nlohmann::json{{"AdaptDevice", "Ipad"}, {"AdaptMoveY", -60}, {"scale", 0.8}});
    adapt->Adapt(1536, 2048);
    EXPECT_FLOAT_EQ(go->transform().LocalScale().x, 0.8f);
    // The move is added to the authored position: -40 and -60 make -100. The phone size afterwards
    // must bring back exactly -40, so moves may not accumulate.
    EXPECT_EQ(rt->AnchoredPosition(), glm::vec2(0, -100));
    adapt->Adapt(750, 1334);
    EXPECT_FLOAT_EQ(go->transform().LocalScale().x, 1.0f);
    EXPECT_EQ(rt->AnchoredPosition(), glm::vec2(0, -40));

    // Tall phones only on Android 27 and older.
    adapt->AdaptDevice = SafeAdapt::Device::PhoneX;
    SafeAdapt::SetOperatingSystem("Android OS 9 / API-28 (PPR1)");
    adapt->Adapt(1125, 2436);
    EXPECT_FLOAT_EQ(go->transform().LocalScale().x, 1.0f);
    // The parsed level is kept in the component; setting it to -1 makes the next Adapt read the
    // new system text.
    adapt->_sdkVersion = -1;
    SafeAdapt::SetOperatingSystem("Android OS 8.1.0 / API-27 (OPM1)");
    adapt->Adapt(1125, 2436);
    EXPECT_FLOAT_EQ(go->transform().LocalScale().x, 0.8f);
    // The system text is static and would otherwise carry over into later tests.
    SafeAdapt::SetOperatingSystem("");
}

TEST(SafeAdaptTest, ATallPhoneWithoutARectangleIsReported) {
    auto* go = engine::GameObject::Create("Loose");
    auto* adapt = go->AddComponent<SafeAdapt>();
    engine::MemoryLogSink log;
    adapt->Adapt(1125, 2436);
    // The spelling must match the logged message letter for letter.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "RectTransfrom is null!"));
}

} // namespace
