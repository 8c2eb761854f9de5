// A fresh game with the harbour on screen: shipped tables, paths and templates, an empty store, the camera.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/FrameTime.h"
#include "engine/core/Routine.h"
#include "engine/input/Input.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Camera.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryMgr.h"
#include "game/frame/CoDelegator.h"
#include "game/frame/ObjectPool.h"
#include "game/frame/RefDataMgr.h"
#include "game/frame/TimeMgr.h"
#include "game/harbour/CoinCountPosData.h"
#include "game/harbour/FactoryUIPosData.h"
#include "game/harbour/FloorUIPosData.h"
#include "game/harbour/LinePlusLvUpFXPosData.h"
#include "game/harbour/PathDataTool.h"
#include "game/harbour/ShipLineData.h"
#include "game/harbour/TracksPathData.h"
#include "game/scene/CameraDragCTR.h"
#include "game/scene/CameraMgr.h"
#include "game/scene/FactoryView.h"
#include "game/scene/FactoryViewMgr.h"
#include "game/scene/FloorView.h"
#include "game/scene/PlayerInputMgr.h"
#include "game/ui/WindowMgr.h"

/// Starts the economy and the views the way the game does and steps them frame by frame, in the frame
/// driver's order (camera, factories, input, views, camera drag).
class HarbourWorld : public ::testing::Test {
protected:
    // A fixed step makes every run advance by the same amounts, whatever the speed of the machine.
    static constexpr float kDt = 1.0f / 60.0f;

    // The managers are singletons that outlive a test, so each test starts them again. The order
    // matters: assets root, store and clock come before the tables and managers that use them, and
    // the views come last, over an economy that is already running.
    void SetUp() override {
        const char* env = std::getenv("HARBOUR_ASSETS");
        engine::SetAssetsRoot(env ? env : HARBOUR_SOURCE_DIR "/assets");
        engine::SetPrefStore(store);
        engine::SetClock(clock);
        engine::GetFrameTime().Reset();
        engine::Camera::SetScreenSize({540, 960});
        // The same 540 by 960 as the camera's screen, so input positions and the camera's view
        // agree without scaling.
        engine::Input::Get().SetScreen(540, 960, 540, 960);
        RefDataMgr::ClearAll();
        // A fatal failure leaves this function at once, and gtest then skips the test body.
        ASSERT_TRUE(RefDataMgr::LoadAllNow()) << "the tables did not finish loading";
        PathDataTool::InitAll();
        ObjectPool::Instance().Init();
        TimeMgr::Instance().Init();
        CurrencyMgr::Instance().Init();
        FactoryMgr::Instance().Init();
        PlayerInputMgr::Instance().Init();
        CameraMgr::Instance().Init();
        views.Init();
    }

    void Frame() {
        // Time advances first, so every update below sees the same step.
        engine::GetFrameTime().BeginFrame(kDt);
        CameraMgr::Instance().Update();
        FactoryMgr::Instance().Update();
        PlayerInputMgr::Instance().Update();
        views.Update();
        WindowMgr::Instance().Update(kDt); // the black curtain of a factory switch
        CoDelegator::Step();
        if (CameraDragCTR::HasInstance()) {
            CameraDragCTR::Instance().CameraDragUpdate();
            CameraDragCTR::Instance().CameraViewSizeInputUpdate();
        }
        // Input is turned over last, so what a test feeds in between two calls is still there when
        // the input manager and camera drag run.
        engine::Input::Get().BeginFrame();
    }
    void Run(double seconds) {
        // Rounded to whole frames: 2.0 seconds divides to just under 120 because of the float
        // step, and adding 0.5 keeps the 120th frame.
        for (int i = 0, n = static_cast<int>(seconds / kDt + 0.5); i < n; ++i) Frame();
    }
    // The predicate is called once after every complete frame, never before the first. The result
    // is false if it did not hold within the given time.
    template <class Pred>
    bool RunUntil(double seconds, Pred done) {
        for (int i = 0, n = static_cast<int>(seconds / kDt + 0.5); i < n; ++i) {
            Frame();
            if (done()) return true;
        }
        return false;
    }

    /// Buys and builds floor `position` of the current factory at once (timers skipped with diamonds).
    FloorInfo& Build(int position) {
        FactoryInfo& factory = *FactoryMgr::Instance().GetCurrentFactory();
        // Positions count from 1 and indices from 0.
        FloorInfo& floor = *factory.GetFloorInfoFromIndex(position - 1);
        // The balances are overwritten and not topped up, so a test that cares about gold or
        // diamonds has to set or read them after building.
        CurrencyMgr::Instance().SetGold(1e15);
        CurrencyMgr::Instance().SetDiamond(1e6);
        floor.TryUnlock(false, false);
        // Two separate tests and not an else: skipping the wait can bring the floor to the
        // completed state, which the next line then confirms in the same call.
        if (floor.State == FloorState::WaitCutDown) floor.TrySkipUnlockTime(UnLockType::Diamond);
        if (floor.State == FloorState::CompleteCutDown) floor.UpgradeSuccess();
        return floor;
    }

    SampleView::FloorView* ViewOf(const FloorInfo& floor) const {
        SampleView::FactoryView* view = views.CurrentFactoryView();
        return view ? view->GetFloorViewWithInfo(&floor) : nullptr;
    }

    // gtest creates a new fixture object for each test, so the store and the clock start afresh,
    // while the views below are a reference to one shared manager.
    std::shared_ptr<engine::MemoryPrefStore> store = std::make_shared<engine::MemoryPrefStore>();
    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>(1'750'000'000'000);
    SampleView::FactoryViewMgr& views = SampleView::FactoryViewMgr::Instance();
};
