// A rig for HUD and overlay tests: the real game started on a fresh in-memory save and a fake clock.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/FrameTime.h"
#include "engine/input/Input.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/UISystem.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryMgr.h"
#include "game/frame/GameStateMgr.h"
#include "game/launch/Launch.h"
#include "game/frame/ToolMgr.h"
#include "game/scene/FactoryViewMgr.h"
#include "game/ui/FactoryUI.h"
#include "game/ui/FloorUI.h"
#include "game/ui/MainWindow.h"
#include "game/ui/WindowMgr.h"
#include "game/ui/guide/GuideClickCollect.h"
#include "game/ui/guide/GuideClickFreeUnlock.h"
#include "game/ui/guide/GuideUnlockBoat.h"
#include "game/ui/guide/GuideUnlockFloorBoat.h"
#include "game/ui/guide/GuideUpFloor.h"

// Boots the game through Launch and lets tests play it by path, frame by frame. SetUp installs the
// fake clock and the in-memory store, marks the tutorial as played, then starts Launch and runs
// until the main state is reached. After that Frame is the one step that moves time, and Run
// repeats it. Tap, Obj, Shown and Text share one lookup, which tries the windows first and the
// scene second, so tests read the result the same way they act.
class HudGameRig : public ::testing::Test {
  protected:
    static constexpr double kDt = 1.0 / 30.0;

    void SetUp() override {
        // The clock and the store go in before Launch is created, so that start-up already reads
        // the fake time and the fresh save.
        clock = std::make_shared<engine::FakeClock>(1'700'000'000'000, 0);
        engine::SetClock(clock);
        engine::SetPrefStore(store);
        // The HUD's players have played the tutorial through; its own tests start without its flags.
        if (PlayedTheTutorial())
            for (const char* chain : {GuideClickFreeUnlock::ClassName, GuideClickCollect::ClassName, GuideUpFloor::ClassName,
                                      GuideUnlockBoat::ClassName, GuideUnlockFloorBoat::ClassName})
                store->SetInt(chain, 1);
        engine::Input::Get().SetScreen(375, 667, 750, 1334);
        // The frame time is shared by the whole process, so what an earlier test left in it is
        // cleared before the game starts.
        engine::GetFrameTime().Reset();
        engine::GameObject::Create("Launch")->AddComponent<Launch>();
        // Start-up, then the half second before play.
        Run(1.0);
        ASSERT_EQ(GameStateMgr::Instance().curState, GameState::Main);
    }

    // Read while SetUp runs, so a derived rig overrides it to start without the tutorial flags.
    virtual bool PlayedTheTutorial() const { return true; }

    // Time moves first, so tweens, interface and game all see the same frame. Destroyed objects
    // are collected last, when no update of this frame can still be using them.
    void Frame() {
        clock->AdvanceSeconds(kDt);
        engine::GetFrameTime().BeginFrame(kDt);
        engine::TweenManager::Get().Update();
        engine::ui::UISystem::Get().Update(static_cast<float>(kDt));
        Launch::Instance().Update();
        engine::Scene::Instance().CollectDestroyed();
    }
    void Run(double seconds) {
        // The tolerance stops rounding from adding a frame: 0.1 s is three steps of 1/30 s, and
        // their sum may fall just short of 0.1.
        for (double t = 0; t < seconds - 1e-9; t += kDt)
            Frame();
    }

    /// Taps the control at a path of the window manager's windows ("MainWindow/Root/BG/btnCollect") or of
    /// the scene ("WorldUI/Floor1Tip/DamUpUI(Clone)"), as the console's tap does.
    ::testing::AssertionResult Tap(const std::string& path) {
        engine::ui::TapResult r;
        const auto slash = path.find('/');
        auto& windows = WindowMgr::Instance().allList;
        // The part before the first slash names the window. A name that is unknown, or whose
        // window is null, falls through to the scene, where the whole path is used.
        if (auto it = windows.find(path.substr(0, slash)); it != windows.end() && it->second != nullptr) {
            r = engine::ui::TapPath(it->second->gameObject(), path.substr(slash + 1));
        } else if (engine::GameObject* target = engine::Scene::Instance().Find(path)) {
            r = engine::ui::Tap(*target);
        } else {
            return ::testing::AssertionFailure() << "no control at " << path;
        }
        if (!r.ok) return ::testing::AssertionFailure() << path << ": " << r.error;
        return ::testing::AssertionSuccess();
    }

    // Uses the same lookup as Tap but gives null when nothing is found, so callers check the
    // result or rely on Shown and Text, which do.
    static engine::GameObject* Obj(const std::string& path) {
        auto& windows = WindowMgr::Instance().allList;
        const auto slash = path.find('/');
        if (auto it = windows.find(path.substr(0, slash)); it != windows.end() && it->second != nullptr)
            return it->second->gameObject().Find(path.substr(slash + 1));
        return engine::Scene::Instance().Find(path);
    }
    // False covers both a hidden object and one that does not exist, so a path expected to be
    // hidden should also be seen shown somewhere in the test.
    static bool Shown(const std::string& path) {
        engine::GameObject* o = Obj(path);
        return o != nullptr && o->ActiveInHierarchy();
    }
    static std::string Text(const std::string& path) {
        engine::GameObject* o = Obj(path);
        // A missing label yields a text naming the path, so a failed comparison tells which
        // control was not found.
        auto* label = o != nullptr ? o->GetComponent<engine::ui::Label>() : nullptr;
        return label != nullptr ? label->Text() : "<no label at " + path + ">";
    }

    static FactoryInfo& Factory() { return *FactoryMgr::Instance().GetCurrentFactory(); }
    // Takes the position in the factory, counted from 0, whereas Badge and Panel take floor IDs:
    // on a fresh save Floor(0) goes with Badge(1).
    static FloorInfo& Floor(int index) { return *Factory().FloorDic()[index]; }
    static FactoryUI& Overlay() { return *FactoryUI::Current(); }
    /// The overlay of the floor at `index` of the current factory, or none.
    static SampleView::FloorUI* FloorOverlay(int index) {
        for (SampleView::FloorUI* ui : SampleView::FloorUI::Live())
            if (ui->FloorInfo == &Floor(index)) return ui;
        return nullptr;
    }

    static constexpr const char* kBuild = "WorldUI/Factory/FactoryUI(Clone)/Lock/btnUpgrade";
    static constexpr const char* kPermitBuild =
        "WorldUI/Factory/FactoryUI(Clone)/TimeLock/BuildingPermit/btnUpgrade";
    static constexpr const char* kConfirm = "WorldUI/Factory/FactoryUI(Clone)/Conform/btnUpgrade";
    static std::string Badge(int floorID) {
        return "WorldUI/Floor" + std::to_string(floorID) + "Tip/DamUpUI(Clone)";
    }
    static std::string Panel(int floorID) {
        return "WorldUI/Floor" + std::to_string(floorID) + "Main/DamUI(Clone)";
    }

    std::shared_ptr<engine::FakeClock> clock;
    // Made together with the fixture, ahead of SetUp, so a derived rig can put saved values in
    // before the game starts; each test gets its own.
    std::shared_ptr<engine::MemoryPrefStore> store = std::make_shared<engine::MemoryPrefStore>();
};
