// A small rig for the ad tests: a fake clock, a temporary data folder, fast ad settings and a frame stepper.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/FrameTime.h"
#include "engine/services/AdService.h"
#include "engine/services/Analytics.h"
#include "game/frame/CoDelegator.h"
#include "game/frame/DateTime.h"
#include "game/frame/TimeMgr.h"
#include "game/services/AdManager.h"
#include "game/services/MyAdManager.h"
#include "game/services/NoAdsMgr.h"
#include "game/services/OrbSDKTime.h"
#include "game/services/SDKBundle.h"
#include "game/services/SDKBundleSettings.h"

class AdTestRig : public ::testing::Test {
protected:
    std::shared_ptr<engine::FakeClock> clock;
    std::filesystem::path folder;
    std::vector<std::string> tips;

    void SetUp() override {
        // 23 Dec 2026, 10:00 local (UTC+1).
        clock = std::make_shared<engine::FakeClock>(int64_t(1'798'016'400'000), 3600);
        engine::SetClock(clock);
        folder = std::filesystem::temp_directory_path() /
                 ("harbour_ads_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        engine::Analytics::Get().SetFolder(folder);
        SDKBundleSettings& s = SDKBundleSettings::Current();
        s = SDKBundleSettings{};
        s.sdkKey = "test-key";
        s.desktop = {"rv_test", "is_test", "bn_test"};
        s.enableOpenIntervalTime = false;
        s.interstitialIntervalTime = 30;
        s.serviceTiming = {0.1, 0.2, 5.0};
        MyAdManager::SetTipHandler([this](const std::string& key) { tips.push_back(key); });
    }

    void TearDown() override {
        engine::SetClock(nullptr);
        std::filesystem::remove_all(folder);
    }

    /// Starts the managers the way start-up does.
    void StartAds() {
        TimeMgr::Instance().Init();
        OrbSDKTime::Instance().Start();
        NoAdsMgr::Instance().Init();
        SDKBundle::Init();
        AdManager::Instance().Init();
        MyAdManager::Instance().Init();
    }

    /// Runs frames of dt seconds for the given time, moving the wall clock along.
    void Run(double seconds, double dt = 0.05) {
        for (double t = 0; t < seconds - 1e-9; t += dt) {
            engine::GetFrameTime().BeginFrame(dt);
            clock->AdvanceSeconds(dt);
            const float step = engine::GetFrameTime().deltaTime();
            TimeMgr::Instance().Update(step);
            AdManager::Instance().Update(step, engine::GetFrameTime().unscaledDeltaTime());
            CoDelegator::Step();
        }
    }

    /// Starts the ads and waits until both formats are loaded.
    void StartAndLoad() {
        StartAds();
        Run(0.5);
        ASSERT_TRUE(AdManager::Instance().IsRewardADReady());
    }

    /// Asks for a video of the placement, watches it to the end and returns whether the reward was paid.
    bool WatchVideo(AdType type) {
        bool paid = false;
        MyAdManager::Instance().ShowRewardAD(type, [&paid] { paid = true; });
        Run(5.5);
        return paid;
    }

    std::vector<nlohmann::json> EventsIn(const std::string& service) const {
        std::vector<nlohmann::json> events;
        std::ifstream in(engine::Analytics::Get().Service(service).File());
        for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line));
        return events;
    }

    std::vector<std::string> NamesIn(const std::string& service) const {
        std::vector<std::string> names;
        for (const auto& e : EventsIn(service)) names.push_back(e["name"].get<std::string>());
        return names;
    }

    bool HasEvent(const std::string& service, const std::string& name) const {
        for (const auto& n : NamesIn(service))
            if (n == name) return true;
        return false;
    }
};
